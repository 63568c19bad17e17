#pragma once
// The main loop of play. At main-game start it resets the play state and posts the three start
// events; on "LoadedData" it builds the note map (road speed, lead-in, pattern draw and
// pre-processing, the preload of the first notes); the first touch ("StartGame") moves ReadyStart
// to Playing. Each frame while playing it starts the song when the lead-in has run out, advances
// the road clock by the frame time times GamePlaySpeed and moves the road, creates every event
// whose time has come within the look-ahead (checked every 0.2 s of real time), and decides the
// end of the song: the closing coin group, the stop of the audio, the fireworks and the move to
// the results. The road clock is the master; the song is started from it and not read back.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/MainGameState.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Tarvona {

class BoxSpawner;
class ChangeGameSpeed;
class JsonReader;
class MainGameController;
class MainItemEffect;
class UIGameplay;

class BoxSpawnerController : public Engine::Component {
 public:
  static inline MainGameState::GameFxState MainGameFxState = MainGameState::GameFxState::None;
  static inline float GamePlaySpeed = 1;

  // Set in the scene.
  Engine::Ref<MainGameController> m_gameController;
  Engine::Ref<JsonReader> m_DataEventList;
  Engine::Ref<BoxSpawner> m_boxSpawner;
  Engine::Ref<Tarvona::ChangeGameSpeed> ChangeGameSpeed;
  Engine::Ref<Engine::GameObject> ParentRoad;
  Engine::Ref<UIGameplay> m_uiGamePlay;
  Engine::Ref<MainItemEffect> m_mainItemEffect;

  float m_RoadSpeed = 20;         // road units per second of road clock
  float m_timeCurrentRoad = 0;    // the road clock
  float m_delayStartGame = 0;     // the lead-in: 0, or 1 s when the first event is very early
  float m_delayTimePlaySong = 0;  // real seconds left before the song starts
  Engine::Vector3 m_currentRoadPos{0};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void InnitMapNote(const std::any& sender);
  void StartPlayGame(const std::any& sender);
  // Creates the event at BoxSpawner::m_boxCouting (the caller advances it): a gate, or a note
  // with its side notes.
  void CreateNode(bool isAppear);

  // Continuing after a stop (the HUD also sets the road clock back and restores the speeds).
  void SetDelayTimePause();
  void ReloadMoveBoxPosition();
  void RePlayGame();
  float GetDelayTimePlaySong() const { return m_delayTimePlaySong; }

 private:
  void OnfirstNoteIsZero();
  void CreateListNoteOriginal();
  void PreLoadListNote();

  void StartPlaySong();
  void RoadMovement();
  void SyncAudioWithSound();
  void InitBox();
  void CheckEndGame();
  void CheckEndGameEndless();
  void RequestCoinGroup();
  float LookAhead() const;

  bool m_isSongPlayed = false;
  float m_timeCount = 0;  // real seconds since the last spawn check
  float m_timeForEndlessMode = 0;
  double m_roadClock = 0;  // the road clock and the road's z, summed without float rounding
  double m_roadZ = 0;
};

}  // namespace Quorvel::Tarvona
