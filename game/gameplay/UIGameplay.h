#pragma once
// The main-game screen's controller and the halt-and-resume protocol of play:
//   "GamePause"        halts: road, game speed and song stop (the values are kept);
//   "SetStateContinue" prepares a resume: speeds back, the road rewound one second, the notes
//                      re-armed, the fever meter emptied, a life given back when none is left;
//   "GameContinue"     the player's tap resumes play, the song put back in step with the road.
// It also feeds the progress bar and is the entry of a failed game. Main thread only.

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class GameObject;
struct Template;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class BoxSpawnerController;
class FerverTimeInUi;
class MainGameController;
class MainItemEffect;
class TimeAndStarUi;

class UIGameplay : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<MainGameController> m_gameController;
  Engine::Ref<MainItemEffect> m_mainItemEffect;
  Engine::Ref<TimeAndStarUi> m_timeAndStarUi;
  Engine::Ref<FerverTimeInUi> m_ferverTimeInUi;
  Engine::Ref<BoxSpawnerController> m_boxSpawnerControler;
  // The frame-rate display, shown only in debug auto-play.
  Engine::Ref<Engine::GameObject> m_parentFPS;
  const Engine::Template* m_showFps = nullptr;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  void OnButtonPause(const std::any& sender);
  void SetStateForContinue(const std::any& sender);
  void ContinueGame(const std::any& sender);

  // The road clock against the chart's last note time, every frame.
  void SetParameterGameProcess(float currentTime, float lenght);
  // Road clock minus the lead-in.
  float GetTimePlaySong() const;
  // A failure: the game is already halted. Only the first failure of a halt is handled.
  void OnShowPanelEndGame(const std::string& reason);
  // Stops all sound and starts the game again from its first scene.
  void OnButtonReplay();

  void AddPointToFerverBar(int point);
  void TurnOnFerverTimeBar();
  float GetCountUpFerverTime() const;

  bool CanContinue() const { return m_canContinue; }

 private:
  float m_roadSpeedOnPause = 0;
  float m_currentGamePlaySpeed = 1;
  float m_currentSongValue = 0;  // song position at the halt plus the lead-in
  bool m_canContinue = false;
  float m_timeCountToReplaySong = 0;
  bool m_hasDelay = false;
  float m_deltaTimeResumeSong = 0;
  bool m_isEndPanelShown = false;
};

}  // namespace Quorvel::Tarvona
