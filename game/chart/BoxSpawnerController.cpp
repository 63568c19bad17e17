/*
 * Prepares a play session and creates the object for one chart event. Start posts the loading
 * events, and the loaded event leads to InnitMapNote, which sets speed and lead-in, draws the
 * patterns and preloads the first notes. These steps build on each other through the road
 * position, the lead-in and BoxSpawner::m_boxCouting, so their order matters. StartPlayGame then
 * opens play.
 */
#include "game/chart/BoxSpawnerController.h"

#include "engine/core/GameObject.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/GenerateAndSortNoteType.h"
#include "game/chart/JsonReader.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/PlayerControlConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/QVGameConfig.h"

namespace Quorvel::Tarvona {

void BoxSpawnerController::OnEnable() {
  RegisterListener(this, EventInGameConfig::GameDataIsLoaded, &BoxSpawnerController::InnitMapNote);
  RegisterListener(this, EventInGameConfig::StartGame, &BoxSpawnerController::StartPlayGame);
}

void BoxSpawnerController::OnDisable() {
  RemoveListener(this, EventInGameConfig::GameDataIsLoaded, &BoxSpawnerController::InnitMapNote);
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

void BoxSpawnerController::InnitMapNote(const std::any&) {
  JsonReader* reader = m_DataEventList.Get();
  BoxSpawner* spawner = m_boxSpawner.Get();
  if (!reader || !spawner || reader->Data.eventList.empty()) return;
  if (auto* road = ParentRoad.Get()) m_currentRoadPos = road->transform().position();
  MainGameFxState = MainGameState::GameFxState::None;
  m_timeCurrentRoad = 0;
  m_RoadSpeed = VessiqConfig::RoadSpeed * reader->Data.DurationNote;
  // Needs m_RoadSpeed from the line above, and shifts the road before InitializeBoxList records
  // where it stands.
  OnfirstNoteIsZero();
  CreateListNoteOriginal();
  m_delayTimePlaySong = m_delayStartGame;
  spawner->InitializeBoxList();
  PreLoadListNote();
}

void BoxSpawnerController::OnfirstNoteIsZero() {
  const auto& first = m_DataEventList->Data.eventList.front();
  if (first.StartTime >= PlayerControlConfig::LimitTimeForFirstNote) {
    m_delayStartGame = 0;
    return;
  }
  // Moves the road away by the distance it covers during the lead-in: at speed 20 and a lead-in of
  // 1 s, that is 20 units.
  m_currentRoadPos.z += m_RoadSpeed * PlayerControlConfig::TimeRewindWhenPauseGame * GamePlaySpeed;
  if (auto* road = ParentRoad.Get()) road->transform().SetPosition(m_currentRoadPos);
  m_delayStartGame = PlayerControlConfig::TimeRewindWhenPauseGame;
}

void BoxSpawnerController::CreateListNoteOriginal() {
  // The types are drawn first, since the check that follows dry-runs the placement of exactly
  // these types.
  GenerateAndSortNoteType::RandomNoteTypeAndProp(m_DataEventList->Data.eventList);
  m_boxSpawner->CheckListDataEventViolate();
}

void BoxSpawnerController::PreLoadListNote() {
  const auto& events = m_DataEventList->Data.eventList;
  const int count = static_cast<int>(events.size());
  // The last event only marks the end of the chart, so even a chart that lies wholly inside
  // the preload never puts it on the road.
  for (int i = 0; i < VessiqConfig::CountInitFirstNotes && i < count; ++i) {
    // CreateNode works from m_boxCouting and not from i. The two stay equal while the counter
    // starts at 0 and the chart is in time order, as then only later events are passed over.
    if (events[i].StartTime > VessiqConfig::TimePreloadNote) continue;
    // With 3 events, indices 0 and 1 are created; at 2 the test 2 > 1 ends the loop.
    if (BoxSpawner::m_boxCouting > count - 2) break;
    CreateNode(false);
    ++BoxSpawner::m_boxCouting;
  }
}

void BoxSpawnerController::CreateNode(bool isAppear) {
  const QVGameConfig* config = QVGameConfig::Instance();
  // Hiding the notes also skips the count below, but the callers still advance m_boxCouting.
  if (config->IsDebugMode && config->DebugConfig.IsHideBox) return;
  BoxSpawner* spawner = m_boxSpawner.Get();
  JsonReader* reader = m_DataEventList.Get();
  const int index = BoxSpawner::m_boxCouting;
  if (!spawner || !reader || index < 0 ||
      index >= static_cast<int>(reader->Data.eventList.size())) {
    return;
  }
  if (reader->Data.eventList[index].NoteID == SoundType::SOUND_GUN_Change) {
    spawner->CreateColorBox();
  } else {
    spawner->CreateMainBox(isAppear);
    spawner->CreateProp(isAppear);
  }
  // Counts gates as well as notes, and does so even when the pool supplied no object.
  ++MainGameController::CountNoteConsumedKey;
}

void BoxSpawnerController::StartPlayGame(const std::any&) {
  // A StartGame that arrives during play is ignored; otherwise clearing m_isSongPlayed would start
  // the song a second time.
  if (MainGameState::MainGamePlayState != MainGameState::GameState::ReadyStart) return;
  MainGameState::SetGameIsPlaying();
  m_isSongPlayed = false;
}

}  // namespace Quorvel::Tarvona
