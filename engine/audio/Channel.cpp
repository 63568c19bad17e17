/*
 * Drives one OpenAL source. Settings are kept as members and pushed to the source, while the play
 * state and position are read back from OpenAL when needed. Effective gain and pause combine the
 * channel's own value with its group's, so ApplyGain and ApplyPause run again when either side
 * changes. The constructor registers the channel with its group and the destructor removes it,
 * which is how the group reaches it.
 */
#include "engine/audio/Channel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/ChannelGroup.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

namespace Quorvel::Engine {

Channel::Channel(unsigned source, std::shared_ptr<const Sound> sound, ChannelGroup& group,
                 bool paused)
    : m_source(source), m_sound(std::move(sound)), m_group(group), m_paused(paused) {
  m_group.m_channels.push_back(this);
  alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_sound->m_buffer));
  // Placed relative to the listener and without rolloff, the source sounds equally loud wherever
  // the listener is.
  alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(m_source, AL_ROLLOFF_FACTOR, 0);
  alSourcei(m_source, AL_LOOPING, AL_FALSE);
  ApplyGain();
  alSourcePlay(m_source);
  if (m_paused || m_group.Paused()) {
    // A real device may mix a few frames between play and pause; start from 0 regardless.
    alSourcePause(m_source);
    alSourcei(m_source, AL_SAMPLE_OFFSET, 0);
  }
}

Channel::~Channel() {
  alSourceStop(m_source);
  // The buffer is detached here, before m_sound drops its reference after this body, so the source
  // never holds a buffer whose Sound is gone.
  alSourcei(m_source, AL_BUFFER, 0);
  alDeleteSources(1, &m_source);
  std::erase(m_group.m_channels, this);
}

int Channel::SourceState() const {
  ALint state = AL_STOPPED;
  alGetSourcei(m_source, AL_SOURCE_STATE, &state);
  return state;
}

bool Channel::IsPlaying() const {
  const int state = SourceState();
  return state == AL_PLAYING || state == AL_PAUSED;
}

bool Channel::Audible() const { return SourceState() == AL_PLAYING; }

void Channel::SetPaused(bool paused) {
  m_paused = paused;
  ApplyPause();
}

void Channel::ApplyPause() {
  // Either flag alone holds the source, so resuming a channel in a paused group leaves it held
  // until the group resumes. A stopped source matches neither branch, so unpausing never restarts
  // an ended sound.
  const bool hold = m_paused || m_group.Paused();
  const int state = SourceState();
  if (hold && state == AL_PLAYING) alSourcePause(m_source);
  if (!hold && state == AL_PAUSED) alSourcePlay(m_source);
}

void Channel::Stop() {
  m_stoppedByCaller = true;
  alSourceStop(m_source);
}

std::int64_t Channel::FramePosition() const {
  const int state = SourceState();
  // A sound that ran to its end reads as its length, not as 0 (which OpenAL reports).
  if (state == AL_STOPPED) return m_stoppedByCaller ? 0 : m_sound->frames();
  ALint offset = 0;
  alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
  return offset;
}

unsigned Channel::PositionMs() const {
  return static_cast<unsigned>(FramePosition() * 1000 / m_sound->sampleRate());
}

unsigned Channel::LengthMs() const { return m_sound->LengthMs(); }

// At 44100 Hz, 1 ms becomes frame 45, which PositionMs reads as 1; rounding down would give frame
// 44, which reads as 0.
void Channel::SetPositionMs(unsigned ms) {
  // Rounded up, so that the position reads back as the milliseconds asked for.
  const std::int64_t frame = std::min<std::int64_t>(
      (static_cast<std::int64_t>(ms) * m_sound->sampleRate() + 999) / 1000, m_sound->frames() - 1);
  const bool ended = !IsPlaying();
  // A stopped source takes the offset when it next plays.
  alSourcei(m_source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  if (ended) {
    // Cleared so that the sound, once it runs to its end again, reads as its length and not 0.
    m_stoppedByCaller = false;
    alSourcePlay(m_source);
    // OpenAL ignores a pause on a stopped source, so it has to play first.
    if (m_paused || m_group.Paused()) alSourcePause(m_source);
  }
}

void Channel::SetPitch(float pitch) {
  // Comparisons with NaN are false, so the negated test refuses NaN as well.
  if (!(pitch >= 0.01f)) {
    Log::Error("Channel pitch " + std::to_string(pitch) + " refused: use a value of 0.01 or more");
    return;
  }
  m_pitch = pitch;
  alSourcef(m_source, AL_PITCH, pitch);
}

void Channel::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void Channel::ApplyGain() { alSourcef(m_source, AL_GAIN, m_volume * m_group.Volume()); }

void Channel::SetLooping(bool looping) {
  m_looping = looping;
  alSourcei(m_source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void Channel::AddRecentSamples(std::span<float> out, float gain, int outputRate) const {
  const auto mono = m_sound->MonoSamples();
  const auto frames = static_cast<double>(mono.size());
  const double step = m_pitch * m_sound->sampleRate() / static_cast<double>(outputRate);
  const double end = static_cast<double>(FramePosition());
  const float scale = gain / 32768.0f;
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Walks back from the current position, one step per output frame. With end 100, step 0.5 and
    // 4 output frames, it reads positions 98, 98.5, 99 and 99.5.
    double at = end - static_cast<double>(n - i) * step;
    if (at < 0) {
      if (!m_looping) continue;
      // fmod keeps the negative sign, so adding the length wraps to the previous pass: -1 in a
      // 1000-frame sound becomes 999.
      at = std::fmod(at, frames) + frames;
    }
    const auto index = std::min(static_cast<std::size_t>(at), mono.size() - 1);
    out[i] += mono[index] * scale;
  }
}

}  // namespace Quorvel::Engine
