#pragma once
// The process's audio service on OpenAL Soft. It opens the default output device, or the
// loopback device that mixes into memory only when asked (AudioOutput::Null: headless runs and
// tests, no sound card needed). When the default device cannot be opened it falls back to the
// loopback device and logs why. Without either every call still works and plays nothing.
//
// Songs and effects are decoded whole when loaded (no streaming), so nothing needs pumping
// while they play. AudioFrameSystem drops finished one-shots and, on the loopback device,
// mixes as much sound as the frame lasted so that positions follow game time.
//
// One AudioSystem exists at a time (OpenAL has one current context per process), reached
// through Current(). Create it before the Runtime and destroy it after: every Channel, FftUnit
// and EventInstance must be gone first. Main thread only.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/PcmData.h"
#include "engine/audio/Sound.h"

namespace Quorvel::Engine {

class Channel;
class ChannelGroup;
class EventSystem;

enum class AudioOutput { Default, Null };

class AudioSystem {
 public:
  static constexpr int LoopbackRate = 44100;

  explicit AudioSystem(AudioOutput output = AudioOutput::Null);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();
  static bool Exists();

  // What it runs on: Null also when the default device could not be opened.
  AudioOutput output() const { return m_output; }
  bool IsAvailable() const;
  int sampleRate() const { return m_sampleRate; }

  // Loopback only: mixes out.size() / 2 stereo frames, interleaved, into `out`.
  void Render(std::span<float> out);
  // Loopback: mixes and drops `seconds` of sound (fractions of a frame carry over).
  // The default device keeps its own time, so there it does nothing.
  void Advance(double seconds);

  [[nodiscard]] SoundResult CreateSound(std::span<const std::byte> oggBytes, std::string name);
  [[nodiscard]] SoundResult CreateSound(const PcmData& pcm, std::string name);
  [[nodiscard]] SoundResult CreateSoundFromFile(const std::filesystem::path& file);
  // An OGG resource by path without extension ("Audio/coin_1"), through Resources.
  [[nodiscard]] SoundResult LoadSound(std::string_view resourcePath);

  // The group of that name, made on first use.
  ChannelGroup& GetChannelGroup(std::string_view name);
  // Starts `sound` on `group`, paused or playing. Empty (and logged) when no source is left.
  [[nodiscard]] std::unique_ptr<Channel> Play(std::shared_ptr<const Sound> sound,
                                              ChannelGroup& group, bool paused);

  EventSystem& Events() { return *m_events; }

 private:
  struct Device;

  AudioOutput m_output;
  std::unique_ptr<Device> m_device;
  int m_sampleRate = LoopbackRate;
  double m_pendingFrames = 0;
  std::vector<float> m_scratch;  // what Advance mixes and drops
  std::map<std::string, std::unique_ptr<ChannelGroup>, std::less<>> m_groups;
  std::unique_ptr<EventSystem> m_events;
};

}  // namespace Quorvel::Engine
