#pragma once
// The main loop of play. At main-game start it resets the play state and posts the three start
// events; the first touch ("StartGame") moves ReadyStart to Playing.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MainGameState.h"

namespace Quorvel::Tarvona {

class JsonReader;

class BoxSpawnerController : public Engine::Component {
 public:
  static inline MainGameState::GameFxState MainGameFxState = MainGameState::GameFxState::None;
  static inline float GamePlaySpeed = 1;

  Engine::Ref<JsonReader> m_DataEventList;  // set in the scene

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void StartPlayGame(const std::any& sender);

 private:
  bool m_isSongPlayed = false;
};

}  // namespace Quorvel::Tarvona
