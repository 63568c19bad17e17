#pragma once
// What the audio tests share: tones made in memory, encoded to OGG where a test needs bytes,
// a loopback audio system, and a log recorder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/PcmData.h"
#include "engine/core/Log.h"
#include "tools/songsynth/OggEncoder.h"

namespace AudioTestSupport {

using namespace Quorvel::Engine;

inline PcmData Tone(double hz, double seconds, double amplitude = 0.5, int rate = 44100) {
  PcmData pcm;
  pcm.sampleRate = rate;
  pcm.channels = 1;
  pcm.samples.resize(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
    pcm.samples[i] = static_cast<std::int16_t>(
        32767 * amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  }
  return pcm;
}

inline std::vector<std::byte> ToneOgg(double hz, double seconds, int channels = 1) {
  Quorvel::SongSynth::StereoBuffer sound(44100, static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < sound.frames(); ++i) {
    sound.left[i] = sound.right[i] =
        0.5f *
        static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 44100));
  }
  Quorvel::SongSynth::OggSettings settings;
  settings.channels = channels;
  return Quorvel::SongSynth::EncodeOgg(sound, settings);
}

// Collects what is logged while it lives.
class LogRecorder {
 public:
  LogRecorder() {
    m_previous = Log::SetSink([this](Log::Level, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogRecorder() { Log::SetSink(m_previous); }
  std::size_t Count(const std::string& part) const {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
  }
  std::vector<std::string> lines;

 private:
  Log::Sink m_previous;
};

class LoopbackTest : public ::testing::Test {
 protected:
  // Mixes `seconds` of sound and returns its loudest sample.
  float RenderPeak(double seconds) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * audio.sampleRate()));
    audio.Render(out);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  }

  AudioSystem audio{AudioOutput::Null};
};

}  // namespace AudioTestSupport
