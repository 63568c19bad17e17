/*
 * Runs a pass change as three countdowns. LoadNewSongSpeed schedules them and shifts the road
 * clock and note distance for the next pass; Update ticks them while the game is playing and ends
 * in StartNextPass, which raises the shared GamePlaySpeed and tells listeners. The look-ahead
 * saved at game start is the base for each pass and is put back on disable.
 */
#include "game/gameplay/ChangeGameSpeed.h"

#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameState.h"
#include "game/core/PlayerControlConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/ChangeThemeConfig.h"

namespace Quorvel::Tarvona {

bool ChangeGameSpeed::Countdown::Tick(float dt) {
  if (!pending) return false;
  if (time >= 0) {
    time -= dt;
    return false;
  }
  pending = false;
  return true;
}

void ChangeGameSpeed::OnEnable() {
  RegisterListener(this, EventInGameConfig::GameDataLoading, &ChangeGameSpeed::SetSpeedGameInStart);
}

void ChangeGameSpeed::OnDisable() {
  RemoveListener(this, EventInGameConfig::GameDataLoading, &ChangeGameSpeed::SetSpeedGameInStart);
  ResetChangeGameSpeed();
}

void ChangeGameSpeed::SetSpeedGameInStart(const std::any&) {
  // Saved before any pass shortens it, so later divisions start from the full value.
  OriginalTimeLiveNote = VessiqConfig::TimeLiveNote;
  IsEndlessMode =
      ProfileManager::Instance()->GetStarOfSong(GameManager::Instance()->CurrentSong.ID) > 2;
  SoundManager::Instance()->ChangeSpeed(1);
}

void ChangeGameSpeed::LoadNewSongSpeed(float delayTime) {
  BoxSpawnerController* controller = m_boxSpawnerController.Get();
  if (!controller) return;
  const float speed = BoxSpawnerController::GamePlaySpeed;
  m_currentDelayTime = delayTime;
  IsChangeSongSpeed = true;
  m_stopLastSong.Schedule(VessiqConfig::TimeLiveNote / speed);
  // The banner is for the first change only, while the speed is still exactly 1.
  if (speed == 1) m_showEndlessEffect.Schedule(m_currentDelayTime);
  // With a start delay of 1, look-ahead 3, speed 1, pause 2 and delayTime 4, the old song stops
  // after 3 seconds and the next pass starts after 10.
  m_startChangeSpeedSong.Schedule((controller->m_delayStartGame + VessiqConfig::TimeLiveNote) /
                                      speed +
                                  TimeBetweennChangeSpeed + m_currentDelayTime);
  BoxSpawner::m_boxCouting = 0;
  controller->m_timeCurrentRoad =
      -(VessiqConfig::TimeLiveNote + TimeBetweennChangeSpeed + m_currentDelayTime);
  // Adds up over the passes, so each pass lies beyond the one before: pause 2, song 60 and delay 4
  // at road speed 10 add 660 units.
  DistanceChangeSongSpeed +=
      (TimeBetweennChangeSpeed + SoundManager::Instance()->SoundLength + delayTime) *
      controller->m_RoadSpeed;
}

void ChangeGameSpeed::Update() {
  if (!MainGameState::IsPlaying()) return;
  const float dt = Engine::Time::deltaTime;
  if (m_showEndlessEffect.Tick(dt)) {
    if (BoxSpawnerController* controller = m_boxSpawnerController.Get()) {
      if (MainItemEffect* effect = controller->m_mainItemEffect.Get()) {
        effect->ShowComboEfect(ChangeThemeConfig::TypeOfCombo::EndlessMode);
        effect->EnableFerverTime();
      }
    }
  }
  // Stopping comes before starting, so if both fall due in one frame the new song isn't cut off.
  if (m_stopLastSong.Tick(dt)) SoundManager::Instance()->StopSong();
  if (m_startChangeSpeedSong.Tick(dt)) StartNextPass();
}

void ChangeGameSpeed::StartNextPass() {
  RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  float& speed = BoxSpawnerController::GamePlaySpeed;
  // From 1.0 with step 0.2 and limit 1.3, the passes run at 1.2, then 1.3, and stay there.
  if (speed + remote.MusicStepSpeed <= remote.LimitGameSpeed) {
    speed += remote.MusicStepSpeed;
  } else {
    // Every later change keeps the speed it finds, until the remote values are
    // loaded again.
    speed = remote.LimitGameSpeed;
    remote.MusicStepSpeed = 0;
  }
  SoundManager::Instance()->ChangeSpeed(speed);
  SoundManager::Instance()->PlaySong(0);
  IsChangeSongSpeed = false;
  // Dividing the saved value keeps the cuts from compounding: 3 seconds at speed 1.2 become 2.5.
  // It precedes the broadcast so listeners see the new value.
  VessiqConfig::TimeLiveNote = OriginalTimeLiveNote / speed;
  ResetSong.Invoke();
}

void ChangeGameSpeed::ChangeTimeStepOnChangeSongSpeed() {
  const float extra =
      PlayerControlConfig::TimeRewindWhenPauseGame / BoxSpawnerController::GamePlaySpeed;
  for (Countdown* countdown : {&m_showEndlessEffect, &m_stopLastSong, &m_startChangeSpeedSong}) {
    // Countdowns that have run out stay untouched. A rewind of 1 second at speed 1.25 adds 0.8
    // real seconds.
    if (countdown->time > 0) countdown->time += extra;
  }
}

void ChangeGameSpeed::ResetChangeGameSpeed() {
  if (SoundManager* sound = SoundManager::Existing()) sound->ChangeSpeed(1);
  // Before the game's start there is no look-ahead of its own to restore.
  if (OriginalTimeLiveNote > 0) VessiqConfig::TimeLiveNote = OriginalTimeLiveNote;
  DistanceChangeSongSpeed = 0;
  // Zero marks that nothing is saved, so a second reset leaves the look-ahead alone.
  OriginalTimeLiveNote = 0;
  IsEndlessMode = false;
  IsChangeSongSpeed = false;
}

}  // namespace Quorvel::Tarvona
