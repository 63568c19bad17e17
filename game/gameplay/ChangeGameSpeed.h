#pragma once
// Endless mode: a song already completed with three stars starts over near its end, each pass a
// little faster (game speed and song pitch together), until the player fails. Decides at the
// start of a game whether it is endless; the spawn controller asks for each pass change. The
// three pending steps of a change (banner, stop of the old song, start of the next pass) count
// down real time, only while playing. Main thread only.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace Quorvel::Tarvona {

class BoxSpawnerController;

class ChangeGameSpeed : public Engine::Component {
 public:
  using OnResetSong = Engine::Delegate<>;
  // Invoked when a new pass starts.
  static inline OnResetSong ResetSong;

  Engine::Ref<BoxSpawnerController> m_boxSpawnerController;  // set in the scene
  float TimeBetweennChangeSpeed = 2;                         // pause between two passes, seconds

  float DistanceChangeSongSpeed = 0;  // road distance added to notes created from now on
  bool IsEndlessMode = false;
  bool IsChangeSongSpeed = false;  // a pass change is scheduled and not yet applied
  float OriginalTimeLiveNote = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetSpeedGameInStart(const std::any& sender);
  // Schedules the next pass; `delayTime` is the coin shower's length at the first change.
  void LoadNewSongSpeed(float delayTime);
  // The road was rewound for a continue: pending steps wait one second of road time longer.
  void ChangeTimeStepOnChangeSongSpeed();
  void ResetChangeGameSpeed();

 private:
  struct Countdown {
    float time = -1;
    bool pending = false;
    void Schedule(float seconds) {
      time = seconds;
      pending = true;
    }
    // True once, in the frame the countdown runs out.
    bool Tick(float dt);
  };

  void StartNextPass();

  Countdown m_showEndlessEffect;
  Countdown m_stopLastSong;
  Countdown m_startChangeSpeedSong;
  float m_currentDelayTime = 0;
};

}  // namespace Quorvel::Tarvona
