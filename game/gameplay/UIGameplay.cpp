/*
 * Carries play through halt, preparation and resume, driven by three dispatched events.
 * OnButtonPause saves the speeds and the song position, SetStateForContinue puts the speeds back
 * and arms m_canContinue, and ContinueGame restarts the song, at once or through a countdown that
 * Update runs. The order matters, since each step relies on what the one before it stored.
 * Progress and fever calls are passed on to their own components when those are set.
 */
#include "game/gameplay/UIGameplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/MainGameState.h"
#include "game/core/PlayerControlConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/QVGameConfig.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/FerverTimeInUi.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/TimeAndStarUi.h"

namespace Quorvel::Tarvona {

void UIGameplay::OnEnable() {
  RegisterListener(this, EventInGameConfig::OnGamePause, &UIGameplay::OnButtonPause);
  RegisterListener(this, EventInGameConfig::SetStateContinue, &UIGameplay::SetStateForContinue);
  RegisterListener(this, EventInGameConfig::OnGameContinue, &UIGameplay::ContinueGame);
}

// These pairs must match the ones in OnEnable, or a disabled screen would stay subscribed.
void UIGameplay::OnDisable() {
  RemoveListener(this, EventInGameConfig::OnGamePause, &UIGameplay::OnButtonPause);
  RemoveListener(this, EventInGameConfig::SetStateContinue, &UIGameplay::SetStateForContinue);
  RemoveListener(this, EventInGameConfig::OnGameContinue, &UIGameplay::ContinueGame);
}

void UIGameplay::Start() {
  const QVGameConfig* config = QVGameConfig::Instance();
  Engine::GameObject* parent = m_parentFPS.Get();
  if (!config->IsDebugMode || !config->DebugConfig.IsAutoPlay || !m_showFps || !parent) return;
  Engine::GameObject* fps = Engine::Instantiate(*m_showFps, &parent->transform());
  fps->transform().SetLocalScale(Engine::Vector3(1));
  if (auto* rect = fps->GetComponent<Engine::RectTransform>()) {
    // Half its own size from the anchor: a display of 100 by 40 moves to (50, 20).
    rect->SetAnchoredPosition(rect->sizeDelta() * 0.5f);
  }
}

void UIGameplay::OnButtonPause(const std::any&) {
  // Only play can halt: a halt at any other time would zero speeds nothing
  // restores.
  BoxSpawnerController* controller = m_boxSpawnerControler.Get();
  if (!controller || !MainGameState::IsPlaying()) return;
  m_roadSpeedOnPause = controller->m_RoadSpeed;
  m_currentGamePlaySpeed = BoxSpawnerController::GamePlaySpeed;
  // Read before StopAllSound ends the song. The lead-in added here is taken off again in
  // ContinueGame.
  m_currentSongValue =
      SoundManager::Instance()->GetCurrentSongTime() + controller->m_delayStartGame;
  // A halt uses the game-over state, which ContinueGame later requires.
  MainGameState::SetStateGameOver();
  controller->m_RoadSpeed = 0;
  BoxSpawnerController::GamePlaySpeed = 0;
  SoundManager::Instance()->StopAllSound();
}

void UIGameplay::SetStateForContinue(const std::any&) {
  BoxSpawnerController* controller = m_boxSpawnerControler.Get();
  if (!controller) return;
  controller->m_RoadSpeed = m_roadSpeedOnPause;
  BoxSpawnerController::GamePlaySpeed = m_currentGamePlaySpeed;
  MainGameState::SetStateGameOver();
  if (!VessiqConfig::IsTutorialForTheFirstTime) {
    // The clock is moved back first, so the calls below run against the rewound time.
    controller->m_timeCurrentRoad -= PlayerControlConfig::TimeRewindWhenPauseGame;
    controller->SetDelayTimePause();
    controller->ReloadMoveBoxPosition();
  }
  controller->RePlayGame();
  if (FerverTimeInUi* fever = m_ferverTimeInUi.Get()) fever->ResetFerverBar();
  if (TimeAndStarUi* progress = m_timeAndStarUi.Get()) progress->AddHeart();
  // Lets one tap through to ContinueGame; the line after it allows the next failure to be handled.
  m_canContinue = true;
  m_isEndPanelShown = false;
}

void UIGameplay::ContinueGame(const std::any&) {
  BoxSpawnerController* controller = m_boxSpawnerControler.Get();
  // Needs a finished preparation and the halted state. A second tap does nothing, because the
  // first one clears m_canContinue.
  if (!controller || !m_canContinue ||
      MainGameState::MainGamePlayState != MainGameState::GameState::GameOver) {
    return;
  }
  MainGameState::SetGameIsPlaying();
  const float songAtHalt = m_currentSongValue - controller->m_delayStartGame;
  if (VessiqConfig::IsFirstTimePlayGame) {
    const MainItemEffect* effect = m_mainItemEffect.Get();
    const bool handShown = effect && effect->HandTutorialStatus();
    // One frame of game time earlier, unless the tutorial hand is showing: at 0.02 s a frame and
    // speed 1 the offset is -0.02 s.
    m_deltaTimeResumeSong =
        handShown ? 0 : -(Engine::Time::deltaTime * BoxSpawnerController::GamePlaySpeed);
    if (controller->GetDelayTimePlaySong() <= 0) {
      SoundManager::Instance()->ResumeSong(songAtHalt + m_deltaTimeResumeSong);
    }
  } else {
    m_deltaTimeResumeSong = 0;
    const float rewind = PlayerControlConfig::TimeRewindWhenPauseGame;
    // The song has to go back as far as the road did. With a rewind of 1 s, a halt at 10 s resumes
    // at 9 s; a halt at 0.4 s has too little song behind it, so Update waits the missing 0.6 s and
    // then starts from 0.
    if (songAtHalt > rewind) {
      SoundManager::Instance()->ResumeSong(songAtHalt - rewind);
    } else {
      m_timeCountToReplaySong = rewind - songAtHalt;
      m_hasDelay = true;
    }
  }
  m_canContinue = false;
}

void UIGameplay::Update() {
  if (!m_hasDelay || !MainGameState::IsPlaying()) return;
  if (m_timeCountToReplaySong >= 0) {
    // Scaled by the game speed, so at speed 2 a wait of 0.6 lasts 0.3 s. It stands still while
    // play is halted.
    m_timeCountToReplaySong -= Engine::Time::deltaTime * BoxSpawnerController::GamePlaySpeed;
    return;
  }
  SoundManager::Instance()->ResumeSong(0);
  m_hasDelay = false;
}

void UIGameplay::SetParameterGameProcess(float currentTime, float lenght) {
  if (TimeAndStarUi* progress = m_timeAndStarUi.Get())
    progress->SetParameterGameProcess(currentTime, lenght);
}

float UIGameplay::GetTimePlaySong() const {
  const BoxSpawnerController* controller = m_boxSpawnerControler.Get();
  // Negative during the lead-in: a road clock of 1 s with a lead-in of 3 s gives -2.
  return controller ? controller->m_timeCurrentRoad - controller->m_delayStartGame : 0;
}

void UIGameplay::OnShowPanelEndGame(const std::string& reason) {
  if (m_isEndPanelShown) return;
  m_isEndPanelShown = true;
  // Stored before the controller is looked up, so the reason is kept even without one.
  MainGameController::ReasonDie = reason;
  MainGameController* controller = m_gameController.Get();
  if (!controller) return;
  controller->TrackingFirstTimeDie(reason);
  // The continue offer is not part of the game yet: a failure ends the game as
  // a declined offer does.
  controller->OnLevaveGame();
}

void UIGameplay::OnButtonReplay() {
  SoundManager::Instance()->StopAllSound();
  QVSceneManager::Instance()->LoadScene(static_cast<int>(SceneID::SplashScreen), nullptr, false);
}

void UIGameplay::AddPointToFerverBar(int point) {
  if (m_ferverTimeInUi) m_ferverTimeInUi->AddPointToFerverBar(point);
}

void UIGameplay::TurnOnFerverTimeBar() {
  if (m_ferverTimeInUi) m_ferverTimeInUi->TurnOnFerverTimeBar();
}

float UIGameplay::GetCountUpFerverTime() const {
  return m_ferverTimeInUi ? m_ferverTimeInUi->CountUpFerverTime() : 0;
}

}  // namespace Quorvel::Tarvona
