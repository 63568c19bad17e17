#pragma once
// The main-game scene built headless on a chart and started (start events, map build, preload),
// with its chart reader, spawn controller and spawner at hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/frontend/SceneID.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/chart/ChartText.h"
#include "tests/game/chart/WorkingState.h"

namespace Quorvel::Tarvona {

// Twenty notes a second apart: no dense runs, nothing in the preload but the first two.
inline std::string QuietChart() {
  std::vector<Note> events;
  for (int i = 0; i < 20; ++i) events.push_back(At(1.0f + static_cast<float>(i)));
  return ChartText(events);
}

class MainGame : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60.0f;

  void Load(const std::string& chartText, unsigned seed = 1) {
    StartAsFreshProcess(seed);
    runtime = std::make_unique<Engine::Runtime>();
    // The light version: notes show where they are placed, without the fly-in.
    GameManager::Instance()->RemoteConfigData().IsUseLowVersion = true;
    // A returning player: the first game's tutorial halts play while no finger touches.
    Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 1);
    RegisterGameScenes(runtime->Scenes());
    SoundManager::Instance()->SongDataString = chartText;
    runtime->Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
    runtime->Step(FrameTime);
    runtime->Step(FrameTime);
    reader = Engine::FindObjectOfType<JsonReader>();
    controller = Engine::FindObjectOfType<BoxSpawnerController>();
    spawner = Engine::FindObjectOfType<BoxSpawner>();
    pool = Engine::FindObjectOfType<Engine::ObjectPool>();
    ASSERT_TRUE(reader && controller && spawner && pool);
  }

  // Replaces the chart in memory and puts the spawner at its start, as the map build leaves it.
  void UseEvents(std::vector<Note> events, float roadSpeed = 210) {
    reader->Data.eventList = std::move(events);
    controller->m_RoadSpeed = roadSpeed;
    controller->m_delayStartGame = 0;
    BoxSpawner::m_boxCouting = 0;
  }

  // Creates the event at index with the spawn controller, as the spawn loop does.
  void Create(int index, bool isAppear = true) {
    BoxSpawner::m_boxCouting = index;
    controller->CreateNode(isAppear);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime->Step(FrameTime);
  }

  std::unique_ptr<Engine::Runtime> runtime;
  JsonReader* reader = nullptr;
  BoxSpawnerController* controller = nullptr;
  BoxSpawner* spawner = nullptr;
  Engine::ObjectPool* pool = nullptr;
};

}  // namespace Quorvel::Tarvona
