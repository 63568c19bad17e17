/*
 * Awake settles whether this is the installation's first game and sets up the note distance, then
 * Start clears the results and prepares the sound. The first-game flags live in VessiqConfig,
 * where they steer what is tracked until the game is left or the component is disabled.
 */
#include "game/core/MainGameController.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/audio/SoundIngameController.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/QVGameConfig.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/services/TrackingManager.h"

namespace Quorvel::Tarvona {

void MainGameController::Awake() {
  if (Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 0) == 0) {
    // Stored at the start, so a first game that is abandoned still counts as played.
    Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 1);
    VessiqConfig::IsTutorialForTheFirstTime = true;
    VessiqConfig::IsFirstTimePlayGame = true;
  }
  if (MainGameConfig* config = m_gameConfig.Get()) config->Init();
}

void MainGameController::Start() {
  Star = 0;
  Score = 0;
  CoinCollected = 0;
  NoteConsumed = 0;
  SoundManager::Instance()->SetupMainGameSound(m_soundController.Get());
  if (QVGameConfig::Instance()->IsDebugMode) {
    // Holds a Ref instead of a bare this, so the back action does nothing once the controller is
    // gone.
    GameManager::Instance()->AddButtonBackAction([self = Engine::Ref<MainGameController>(this)] {
      if (self) self->OnLevaveGame();
    }, this);
  }
}

void MainGameController::OnDisable() {
  VessiqConfig::IsTutorialForTheFirstTime = false;
  VessiqConfig::IsFirstTimePlayGame = false;
}

void MainGameController::OnLevaveGame() {
  SoundManager::Instance()->StopAllSound();
  QVSceneManager::Instance()->LoadScene(static_cast<int>(SceneID::GameResult), nullptr, false);
  // Posted before the flag is cleared, so listeners can still see that this was the first game.
  PostEvent(EventInGameConfig::LogGameResult);
  if (VessiqConfig::IsFirstTimePlayGame) {
    TrackingManager::Instance()->LogEvent("first_time_end_game", std::to_string(Star));
  }
  // Stops a second call from sending the first-game event again.
  VessiqConfig::IsFirstTimePlayGame = false;
}

void MainGameController::TrackingFirstTimeDie(const std::string& reason) {
  if (!VessiqConfig::IsFirstTimePlayGame) return;
  TrackingManager::Instance()->LogEvent(
      "first_time_die", {{"die_reason", reason}, {"song_last_note", std::to_string(NoteConsumed)}});
}

}  // namespace Quorvel::Tarvona
