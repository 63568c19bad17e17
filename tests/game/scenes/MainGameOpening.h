#pragma once
// Opens the main-game scene of a catalog song for a returning player (no tutorial), with the
// managers booted as the game boots them and the song's audio on the loopback device. Steps
// one frame: the scene is built.

#include <memory>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/scenes/GameScenes.h"

namespace Quorvel::Tarvona {

inline Engine::InputSystem& OpenMainGame(Engine::Runtime& runtime, Engine::AudioSystem& audio,
                                         int songId, float frameTime) {
  runtime.AddSystem(Engine::FrameStage::Dispatch,
                    std::make_unique<Engine::AudioFrameSystem>(audio));
  Engine::InputSystem& input = Engine::InputSystem::Install(runtime);
  RegisterGameScenes(runtime.Scenes());
  Engine::PlayerPrefs::DeleteAll();
  Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 1);
  GameManager::Instance()->Initialize();
  ProfileManager::Instance()->Initialize();
  const SongDataModel song = *GameManager::Instance()->GetSongData(songId);
  GameManager::Instance()->CurrentSong = song;
  SoundManager::Instance()->LoadSong(song, nullptr);
  runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
  runtime.Step(frameTime);
  return input;
}

}  // namespace Quorvel::Tarvona
