#pragma once
// The song player: one song sound on one channel of the channel group "UploaderPlayback".
// Opening a song releases the previous one. The song loops when it reaches its end, as songs
// are kept playing until the game stops them. Without an audio system every call does nothing
// and the song reads as 0 ms long. Main thread only.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/Sound.h"

namespace Quorvel::Engine {
class Channel;
class ChannelGroup;
}  // namespace Quorvel::Engine

namespace Quorvel {

class FMODHelper {
 public:
  static constexpr const char* ChannelGroupName = "UploaderPlayback";

  FMODHelper();
  ~FMODHelper();
  FMODHelper(const FMODHelper&) = delete;
  FMODHelper& operator=(const FMODHelper&) = delete;

  unsigned SoundLength = 0;  // milliseconds of the open song
  bool IsPlaying = false;

  // False (and logged) when the file or bytes are not a song; the previous song is gone then.
  [[nodiscard]] bool LoadSound(const std::filesystem::path& clipPath, bool paused);
  // Opened from memory, always paused.
  [[nodiscard]] bool LoadSound(std::span<const std::byte> bytes);

  void PlaySound(unsigned ms);
  void Resume(unsigned ms);
  void SetPaused(bool paused);
  // Back to the start, paused.
  void Stop();
  void ChangeSpeed(float factor);
  float CurrentSongPosition() const;  // milliseconds

  // The song's group; nullptr without an audio system.
  Engine::ChannelGroup* channelGroup() const { return m_channelGroup; }

 private:
  bool Open(Engine::SoundResult result, bool paused);
  void Release();

  Engine::ChannelGroup* m_channelGroup = nullptr;
  std::unique_ptr<Engine::Channel> m_channel;
};

}  // namespace Quorvel
