// Chart work before and during play on a 2,000-event chart: the pattern draw with the
// pre-processing (dry run, dense runs, repairs), and the placement of every event on the road
// by the spawner (pool, lane rules, side notes). Placement is measured on a warm pool; putting
// the objects back between rounds is not timed.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/GenerateAndSortNoteType.h"
#include "game/chart/JsonReader.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/Box.h"
#include "game/scenes/GameScenes.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

constexpr int EventCount = 2000;

// Sparse and dense stretches, long notes and gates, as a song's chart has them.
std::string Chart() {
  TypeOfData::SongDataModel chart;
  chart.DurationNote = 0.5f;
  float t = 0.5f;
  for (int i = 0; i < EventCount; ++i) {
    const int bar = i / 16;
    t += bar % 3 == 1 ? 0.04f : (bar % 3 == 2 ? 0.12f : 0.5f);
    TypeOfData::NoteDataModel n;
    n.NoteID = static_cast<SoundType>(1 + i % 3);
    n.StartTime = n.EndTime = t;
    if (i % 37 == 20) {
      n.NoteID = SoundType::SOUND_GUN_Machine;
      n.EndTime = t + 0.6f;
      t += 0.7f;
    }
    if (i % 29 == 11) n.NoteID = SoundType::SOUND_GUN_Change;
    chart.eventList.push_back(n);
  }
  return nlohmann::json(chart).dump();
}

struct MainGameScene {
  Engine::Runtime runtime;
  JsonReader* reader = nullptr;
  BoxSpawnerController* controller = nullptr;
  BoxSpawner* spawner = nullptr;
  Engine::ObjectPool* pool = nullptr;
  std::vector<TypeOfData::NoteDataModel> chart;

  MainGameScene() {
    Engine::Random::InitState(1);
    RegisterGameScenes(runtime.Scenes());
    SoundManager::Instance()->SongDataString = Chart();
    runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
    runtime.Step(1.0f / 60);
    runtime.Step(1.0f / 60);
    reader = Engine::FindObjectOfType<JsonReader>();
    controller = Engine::FindObjectOfType<BoxSpawnerController>();
    spawner = Engine::FindObjectOfType<BoxSpawner>();
    pool = Engine::FindObjectOfType<Engine::ObjectPool>();
    chart = reader->Data.eventList;
  }

  void PlaceAll() {
    const int last = static_cast<int>(reader->Data.eventList.size()) - 1;
    for (BoxSpawner::m_boxCouting = 0; BoxSpawner::m_boxCouting < last;
         ++BoxSpawner::m_boxCouting) {
      controller->CreateNode(true);
    }
  }
};

void BM_PatternDrawAndPreprocessing(benchmark::State& state) {
  MainGameScene scene;
  for (auto _ : state) {
    scene.reader->Data.eventList = scene.chart;
    GenerateAndSortNoteType::RandomNoteTypeAndProp(scene.reader->Data.eventList);
    scene.spawner->CheckListDataEventViolate();
    benchmark::DoNotOptimize(scene.spawner->m_arrayListNoteViolate.data());
  }
  state.counters["events"] = EventCount;
  state.counters["dense runs"] = static_cast<double>(scene.spawner->m_arrayListNoteViolate.size());
}
BENCHMARK(BM_PatternDrawAndPreprocessing)->Unit(benchmark::kMicrosecond);

void BM_PlaceEveryEvent(benchmark::State& state) {
  MainGameScene scene;
  scene.PlaceAll();  // warms the pool to the chart's size
  std::size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.pool->DespawnAll();
    scene.spawner->m_listBoxSpawned.clear();
    state.ResumeTiming();
    scene.PlaceAll();
    objects = scene.controller->ParentRoad->children().size();
  }
  state.counters["events"] = EventCount;
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_PlaceEveryEvent)->Unit(benchmark::kMillisecond);

}  // namespace
