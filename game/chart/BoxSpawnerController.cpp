#include "game/chart/BoxSpawnerController.h"

#include "game/chart/JsonReader.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"

namespace Quorvel::Tarvona {

void BoxSpawnerController::OnEnable() {
  RegisterListener(this, EventInGameConfig::StartGame, &BoxSpawnerController::StartPlayGame);
}

void BoxSpawnerController::OnDisable() {
  RemoveListener(this, EventInGameConfig::StartGame, &BoxSpawnerController::StartPlayGame);
}

void BoxSpawnerController::Start() {
  MainGameState::FirstInitGame();
  GamePlaySpeed = 1;
  PostEvent(EventInGameConfig::GameDataLoading);
  // A refused chart stops the game here: nothing else of play runs on it.
  if (JsonReader* reader = m_DataEventList.Get(); !reader || !reader->IsChartAccepted()) return;
  PostEvent(EventInGameConfig::GameDataIsLoaded);
  PostEvent(EventInGameConfig::BeginGamePlay);
}

void BoxSpawnerController::StartPlayGame(const std::any&) {
  if (MainGameState::MainGamePlayState != MainGameState::GameState::ReadyStart) return;
  MainGameState::SetGameIsPlaying();
  m_isSongPlayed = false;
}

}  // namespace Quorvel::Tarvona
