#pragma once
// The main loop of play. At main-game start it resets the play state and posts the three start
// events; on "LoadedData" it builds the note map (road speed, lead-in, pattern draw and
// pre-processing, the preload of the first notes); the first touch ("StartGame") moves ReadyStart
// to Playing.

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
class JsonReader;

class BoxSpawnerController : public Engine::Component {
 public:
  static inline MainGameState::GameFxState MainGameFxState = MainGameState::GameFxState::None;
  static inline float GamePlaySpeed = 1;

  // Set in the scene.
  Engine::Ref<JsonReader> m_DataEventList;
  Engine::Ref<BoxSpawner> m_boxSpawner;
  Engine::Ref<Engine::GameObject> ParentRoad;

  float m_RoadSpeed = 20;         // road units per second of road clock
  float m_timeCurrentRoad = 0;    // the road clock
  float m_delayStartGame = 0;     // the lead-in: 0, or 1 s when the first event is very early
  float m_delayTimePlaySong = 0;  // real seconds left before the song starts
  Engine::Vector3 m_currentRoadPos{0};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void InnitMapNote(const std::any& sender);
  void StartPlayGame(const std::any& sender);
  // Creates the event at BoxSpawner::m_boxCouting (the caller advances it): a gate, or a note
  // with its side notes.
  void CreateNode(bool isAppear);

 private:
  void OnfirstNoteIsZero();
  void CreateListNoteOriginal();
  void PreLoadListNote();

  bool m_isSongPlayed = false;
};

}  // namespace Quorvel::Tarvona
