#pragma once
// Song loading and playback, and the effect sounds of play.

#include <string>

#include "engine/core/Object.h"
#include "game/core/SingletonMono.h"

namespace Quorvel {

class SoundIngameController;

class SoundManager : public SingletonMono<SoundManager> {
 public:
  std::string SongDataString;  // chart text of the song being loaded

  void SetupMainGameSound(SoundIngameController* controller);
  // Pauses the song and stops every held-note gun sound.
  void StopAllSound();

 private:
  Engine::Ref<SoundIngameController> m_soundIngameController;
};

}  // namespace Quorvel
