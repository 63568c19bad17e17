#pragma once
// A sound decoded once and held in memory: an OpenAL buffer for playback, and a mono 16-bit
// copy that the spectrum analyser reads (OpenAL gives no access to what it mixes). A stereo
// song at 44.1 kHz costs about 10.6 MB a minute in the buffer plus 5.3 MB in the copy.
// Created by AudioSystem; shared by the channels that play it, so it lives as long as the
// longest of them. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace Quorvel::Engine {

class Sound {
 public:
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& name() const { return m_name; }
  int sampleRate() const { return m_sampleRate; }
  int channels() const { return m_channels; }
  std::int64_t frames() const { return static_cast<std::int64_t>(m_mono.size()); }
  unsigned LengthMs() const;
  std::span<const std::int16_t> MonoSamples() const { return m_mono; }

 private:
  friend class AudioSystem;
  friend class Channel;
  Sound(unsigned buffer, const PcmData& pcm, std::string name);

  unsigned m_buffer;
  int m_sampleRate;
  int m_channels;
  std::vector<std::int16_t> m_mono;
  std::string m_name;
};

// A sound, or why there is none.
struct SoundResult {
  std::shared_ptr<const Sound> sound;
  std::string error;  // empty when the sound was made
  explicit operator bool() const { return sound != nullptr; }
};

}  // namespace Quorvel::Engine
