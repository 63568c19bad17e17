/*
 * Runs the frame loop of play around the road clock: it starts the song, moves the clock and the
 * road by the same step, creates the events that come into range and works through the stages of
 * the ending. MainGameFxState carries those stages from frame to frame. In endless mode a separate
 * progress time stands in for the clock on the progress display. The last methods set road and
 * progress back when play continues after a stop.
 */
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/PlayerControlConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/ChangeGameSpeed.h"
#include "game/gameplay/CoinSpawner.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/PlayerTriger.h"
#include "game/gameplay/UIGameplay.h"

namespace Quorvel::Tarvona {

namespace {
constexpr float kSpawnCheckInterval = 0.2f;  // seconds of real time between spawn checks
using PlayFxState = MainGameState::GameFxState;
}  // namespace

// The order counts: StartPlaySong predicts the clock that RoadMovement is about to reach, InitBox
// needs the moved clock, and CheckEndGame comes last because it can end play.
void BoxSpawnerController::Update() {
  if (!MainGameState::IsPlaying()) return;
  JsonReader* reader = m_DataEventList.Get();
  if (!reader || reader->Data.eventList.empty()) return;
  StartPlaySong();
  RoadMovement();
  InitBox();
  CheckEndGame();
}

void BoxSpawnerController::StartPlaySong() {
  if (m_isSongPlayed) return;
  // Zero still counts as waiting, so without a lead-in the song starts on the second frame. At
  // 0.016 s a frame, the first leaves -0.016 here and the clock at 0.016; the second starts the
  // song at 0.032, where the clock stands when that frame ends.
  if (m_delayTimePlaySong >= 0) {
    m_delayTimePlaySong -= Engine::Time::deltaTime;
    return;
  }
  // The song starts where the road will stand at the end of this frame, not at 0: the lead-in
  // ran out a frame ago and the road moves on in this one, so starting at 0 would leave every
  // note two frames ahead of its sound, more at lower frame rates.
  const double roadAfterFrame = static_cast<double>(m_timeCurrentRoad) +
                                static_cast<double>(Engine::Time::deltaTime) * GamePlaySpeed;
  const float songTime = static_cast<float>(std::max(0.0, roadAfterFrame - m_delayStartGame));
  SoundManager::Instance()->PlaySong(songTime);
  m_isSongPlayed = true;
}

void BoxSpawnerController::RoadMovement() {
  // The road clock and the road's place are summed in double: in float, thousands of frames of
  // rounding would carry the notes tens of milliseconds away from the song. A value set from
  // outside (a rewind, an endless loop) is taken up first.
  const double step = static_cast<double>(Engine::Time::deltaTime) * GamePlaySpeed;
  // The doubles are compared in float form, so a difference means that someone else wrote the
  // public field. That also covers a new map, whose clock is set to 0 without touching
  // m_roadClock.
  if (m_timeCurrentRoad != static_cast<float>(m_roadClock)) m_roadClock = m_timeCurrentRoad;
  m_roadClock += step;
  m_timeCurrentRoad = static_cast<float>(m_roadClock);
  if (VessiqConfig::IsTutorialForTheFirstTime) SyncAudioWithSound();
  if (m_currentRoadPos.z != static_cast<float>(m_roadZ)) m_roadZ = m_currentRoadPos.z;
  // Clock and road share one step; note positions are computed from time on that basis, so
  // changing only one of them would shift every note against its time.
  m_roadZ -= step * m_RoadSpeed;
  m_currentRoadPos.z = static_cast<float>(m_roadZ);
  if (Engine::GameObject* road = ParentRoad.Get()) road->transform().SetPosition(m_currentRoadPos);
}

void BoxSpawnerController::SyncAudioWithSound() {
  float& delay = PlayerTriger::SynsDelayWithSong;
  if (delay == 0 || !MainGameState::IsPlaying() || m_timeCurrentRoad < m_delayStartGame) return;
  const float step = Engine::Time::deltaTime * GamePlaySpeed;
  m_timeCurrentRoad += delay < 0 ? step : -step;
  delay = 0;
}

float BoxSpawnerController::LookAhead() const {
  const Tarvona::ChangeGameSpeed* speed = ChangeGameSpeed.Get();
  return speed ? speed->OriginalTimeLiveNote : VessiqConfig::TimeLiveNote;
}

void BoxSpawnerController::InitBox() {
  m_timeCount += Engine::Time::deltaTime;
  if (m_timeCount < kSpawnCheckInterval) return;
  const auto& events = m_DataEventList->Data.eventList;
  const int count = static_cast<int>(events.size());
  // A reference to the shared counter, so advancing it also moves CreateNode on to the next event.
  int& next = BoxSpawner::m_boxCouting;
  if (next > count - 1) return;
  // Taken once before the loop: the look-ahead test concerns the first waiting event and lets the
  // batch through or holds it back as a whole. If both limits were 2 s and the clock 10, waiting
  // events at 11.5, 11.9 and 12.3 would yield the first two.
  const float firstTime = events[static_cast<std::size_t>(next)].StartTime;
  const float clock = m_timeCurrentRoad;
  // The last event marks the end of the chart and never goes on the road.
  while (next <= count - 2 &&
         events[static_cast<std::size_t>(next)].StartTime <=
             m_timeCurrentRoad + VessiqConfig::TimeLiveNote &&
         firstTime - clock < LookAhead()) {
    CreateNode(true);
    ++next;
  }
  m_timeCount = 0;
}

void BoxSpawnerController::RequestCoinGroup() {
  // Called on every frame near the end; leaving None makes the coin request go out once.
  if (MainGameFxState != PlayFxState::None) return;
  MainGameFxState = PlayFxState::IsShowingCoin;
  PostEvent(EventInGameConfig::CreateCoin);
}

void BoxSpawnerController::CheckEndGame() {
  const Tarvona::ChangeGameSpeed* speed = ChangeGameSpeed.Get();
  if (speed && speed->IsEndlessMode) {
    CheckEndGameEndless();
    return;
  }
  const auto& last = m_DataEventList->Data.eventList.back();
  const float clock = m_timeCurrentRoad;
  if (UIGameplay* ui = m_uiGamePlay.Get()) ui->SetParameterGameProcess(clock, last.StartTime);
  // Tested before the other stages so that nothing more is started once play is over. If the last
  // event ended at 100, timeGetCoin were 5 and wait 2, the fireworks would start after 103 and the
  // game would be left after 105.
  if (clock > last.EndTime + CoinSpawner::timeGetCoin) {
    MainGameState::SetStateGameEnded();
    if (MainGameController* controller = m_gameController.Get()) controller->OnLevaveGame();
    return;
  }
  if (last.StartTime >= clock + VessiqConfig::TimeLiveNote) return;
  RequestCoinGroup();
  SoundManager* sound = SoundManager::Instance();
  if (clock > sound->SoundLength && MainGameFxState == PlayFxState::IsShowingCoin) {
    MainGameFxState = PlayFxState::IsSongEnded;
    sound->StopAllSound();
    return;
  }
  const float wait = CoinSpawner::m_timeAffterEatLastCoin;
  if (clock > last.EndTime + CoinSpawner::timeGetCoin - wait &&
      MainGameFxState != PlayFxState::IsFinishAndBackScene) {
    MainGameFxState = PlayFxState::IsFinishAndBackScene;
    if (MainItemEffect* effect = m_mainItemEffect.Get()) effect->ShowFireWorkEndGame(wait);
  }
}

void BoxSpawnerController::CheckEndGameEndless() {
  // Dereferenced unchecked, since CheckEndGame comes here only with a ChangeGameSpeed present.
  Tarvona::ChangeGameSpeed& speed = *ChangeGameSpeed;
  const auto& last = m_DataEventList->Data.eventList.back();
  SoundManager* sound = SoundManager::Instance();
  const float clock = m_timeCurrentRoad;
  if (clock > sound->SoundLength - VessiqConfig::TimeLiveNote && !speed.IsChangeSongSpeed) {
    // The speed is exactly 1 until something changes it, as Start assigns that value, so the plain
    // comparison picks out the unchanged speed.
    speed.LoadNewSongSpeed(GamePlaySpeed == 1 ? CoinSpawner::timeGetCoin : 0);
  } else {
    if (clock + VessiqConfig::TimeLiveNote > last.StartTime) RequestCoinGroup();
    // When the clock has been set back below the progress time, progress runs on by frame time and
    // does not jump back with it. Once the clock has caught up, progress follows the song's
    // position again.
    if (clock < m_timeForEndlessMode && MainGameState::IsPlaying()) {
      m_timeForEndlessMode += Engine::Time::deltaTime;
      if (m_timeForEndlessMode >= sound->SoundLength) {
        if (MainItemEffect* effect = m_mainItemEffect.Get()) {
          effect->ShowFireWorkEndGame(CoinSpawner::m_timeAffterEatLastCoin);
        }
      }
    } else {
      m_timeForEndlessMode = sound->GetCurrentSongTime();
    }
  }
  if (UIGameplay* ui = m_uiGamePlay.Get())
    ui->SetParameterGameProcess(m_timeForEndlessMode, last.StartTime);
}

void BoxSpawnerController::SetDelayTimePause() {
  const Tarvona::ChangeGameSpeed* speed = ChangeGameSpeed.Get();
  const bool changePending = speed && speed->IsChangeSongSpeed;
  if (m_timeCurrentRoad > SoundManager::Instance()->SoundLength - VessiqConfig::TimeLiveNote &&
      !changePending) {
    return;
  }
  // Only progress that runs on its own needs the rewind; otherwise the next endless check
  // overwrites it with the song's position.
  if (m_timeCurrentRoad < m_timeForEndlessMode) {
    m_timeForEndlessMode -= PlayerControlConfig::TimeRewindWhenPauseGame;
  }
}

void BoxSpawnerController::ReloadMoveBoxPosition() {
  if (BoxSpawner* spawner = m_boxSpawner.Get()) spawner->ReloadMoveBoxPosition();
}

void BoxSpawnerController::RePlayGame() {
  if (VessiqConfig::IsTutorialForTheFirstTime) return;
  // The rewind counts in road clock seconds, hence no GamePlaySpeed factor. RoadMovement picks up
  // the changed z by itself.
  m_currentRoadPos.z += m_RoadSpeed * PlayerControlConfig::TimeRewindWhenPauseGame;
  if (Engine::GameObject* road = ParentRoad.Get()) road->transform().SetPosition(m_currentRoadPos);
  if (Tarvona::ChangeGameSpeed* speed = ChangeGameSpeed.Get())
    speed->ChangeTimeStepOnChangeSongSpeed();
  // Comes after the road has moved, as notes are judged by their world z. At speed 20 and a rewind
  // of 1 s, a note at -10 is back at 10 and stays, while one at -25 only reaches -5 and is
  // dropped.
  if (BoxSpawner* spawner = m_boxSpawner.Get()) spawner->ResetCurrentNote();
}

}  // namespace Quorvel::Tarvona
