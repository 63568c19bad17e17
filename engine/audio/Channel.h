#pragma once
// One sound playing on one OpenAL source, in a channel group. Made by AudioSystem::Play; owned
// by whoever asked for it, and destroying it stops the sound. A channel must be destroyed
// before the AudioSystem. Main thread only.
//
// A channel is playing from its start until it ends or is stopped; pausing it (or its group)
// holds its position and it still counts as playing. Pitch changes speed and pitch together.

#include <cstdint>
#include <memory>
#include <span>

namespace Quorvel::Engine {

class ChannelGroup;
class Sound;

class Channel {
 public:
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  const Sound& sound() const { return *m_sound; }
  ChannelGroup& group() const { return m_group; }

  bool IsPlaying() const;
  bool Paused() const { return m_paused; }
  void SetPaused(bool paused);
  // Ends the sound; its position reads 0. Seeking brings it back.
  void Stop();

  // Milliseconds from the sound's start, truncated; a seek past the end lands on the last sample.
  unsigned PositionMs() const;
  void SetPositionMs(unsigned ms);
  unsigned LengthMs() const;

  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch);  // below 0.01 (or not a number) is refused and logged
  float Volume() const { return m_volume; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool Looping() const { return m_looping; }
  void SetLooping(bool looping);

 private:
  friend class AudioSystem;
  friend class ChannelGroup;
  Channel(unsigned source, std::shared_ptr<const Sound> sound, ChannelGroup& group, bool paused);

  int SourceState() const;
  std::int64_t FramePosition() const;
  bool Audible() const;
  void ApplyPause();
  void ApplyGain();
  // Adds the frames that led up to the current position, read at the given output rate.
  void AddRecentSamples(std::span<float> out, float gain, int outputRate) const;

  unsigned m_source;
  std::shared_ptr<const Sound> m_sound;
  ChannelGroup& m_group;
  bool m_paused;
  bool m_stoppedByCaller = false;
  bool m_looping = false;
  float m_pitch = 1;
  float m_volume = 1;
};

}  // namespace Quorvel::Engine
