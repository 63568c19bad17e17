/*
 * Keeps a mono copy of the decoded samples and deletes the OpenAL buffer it was given, so a buffer
 * must belong to one Sound only.
 */
#include "engine/audio/Sound.h"

#include <AL/al.h>

namespace Quorvel::Engine {

namespace {
std::vector<std::int16_t> Downmix(const PcmData& pcm) {
  if (pcm.channels == 1) return pcm.samples;
  std::vector<std::int16_t> mono(static_cast<std::size_t>(pcm.frames()));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    const int left = pcm.samples[2 * i];
    const int right = pcm.samples[2 * i + 1];
    // Summed as int so that loud samples cannot overflow: 30000 and 20000 give 25000.
    mono[i] = static_cast<std::int16_t>((left + right) / 2);
  }
  return mono;
}
}  // namespace

Sound::Sound(unsigned buffer, const PcmData& pcm, std::string name)
    : m_buffer(buffer),
      m_sampleRate(pcm.sampleRate),
      m_channels(pcm.channels),
      m_mono(Downmix(pcm)),
      m_name(std::move(name)) {}

Sound::~Sound() { alDeleteBuffers(1, &m_buffer); }

// Multiplies first to keep the milliseconds: 66150 frames at 44100 Hz give 1500.
unsigned Sound::LengthMs() const { return static_cast<unsigned>(frames() * 1000 / m_sampleRate); }

}  // namespace Quorvel::Engine
