#pragma once
// A named set of channels with a shared volume and pause, and the tap the spectrum analyser
// reads. Groups are made by AudioSystem::GetChannelGroup and live as long as it does.
// Main thread only.

#include <span>
#include <string>
#include <vector>

namespace Quorvel::Engine {

class Channel;

class ChannelGroup {
 public:
  ChannelGroup(const ChannelGroup&) = delete;
  ChannelGroup& operator=(const ChannelGroup&) = delete;

  const std::string& name() const { return m_name; }
  int sampleRate() const { return m_sampleRate; }
  std::size_t ChannelCount() const { return m_channels.size(); }

  float Volume() const { return m_volume; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool Paused() const { return m_paused; }
  void SetPaused(bool paused);

  // Mono mix, at each channel's gain, of the last out.size() output frames of every channel
  // that is sounding now (playing, neither it nor the group paused). Returns how many channels
  // were mixed; 0 leaves `out` silent.
  int MixRecent(std::span<float> out) const;

 private:
  friend class AudioSystem;
  friend class Channel;
  ChannelGroup(std::string name, int sampleRate);

  std::string m_name;
  int m_sampleRate;
  float m_volume = 1;
  bool m_paused = false;
  std::vector<Channel*> m_channels;
};

}  // namespace Quorvel::Engine
