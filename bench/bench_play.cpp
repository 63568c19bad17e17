// Play without drawing. One frame of play with 200 notes on the road: the spawn controller,
// the notes, steering, hits and the contact pass, on the loopback audio device. And a whole
// 3-minute song played headless by the scripted player at 60 frames a second, reported as its
// wall time and the song seconds played per wall-clock second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/TypeOfData.h"
#include "game/core/MainGameState.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/ScriptedPlayer.h"
#include "game/scenes/GameRun.h"
#include "game/scenes/GameScenes.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

// Notes every `gap` seconds for `seconds`, in the shapes a chart mixes: plain notes with a
// long note now and then and a gate every few bars.
std::string Chart(float seconds, float gap) {
  TypeOfData::SongDataModel chart;
  chart.DurationNote = 0.5f;
  int i = 0;
  for (float t = 1; t < seconds; t += gap, ++i) {
    TypeOfData::NoteDataModel n;
    n.NoteID = static_cast<SoundType>(1 + i % 3);
    n.StartTime = n.EndTime = t;
    if (i % 53 == 40) n.NoteID = SoundType::SOUND_GUN_Change;
    chart.eventList.push_back(n);
  }
  TypeOfData::NoteDataModel end;
  end.StartTime = end.EndTime = seconds;
  chart.eventList.push_back(end);
  return nlohmann::json(chart).dump();
}

// The benchmark's own data folder: it never touches the player's.
void UseScratchDataFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "tarvona-bench-data";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Engine::DataFolder::SetPath(folder);
}

int NotesOnRoad() {
  const BoxSpawner* spawner = Engine::FindObjectOfType<BoxSpawner>();
  int count = 0;
  for (const auto& ref : spawner->m_listBoxSpawned) {
    if (ref && ref->gameObject().activeInHierarchy()) ++count;
  }
  return count;
}

// 37 notes a second, with their side notes, keep about 200 on the road with a 4 s look-ahead.
void BM_PlayFrame200Notes(benchmark::State& state) {
  UseScratchDataFolder();
  Engine::AudioSystem audio(Engine::AudioOutput::Null);
  Engine::Runtime runtime;
  runtime.AddSystem(Engine::FrameStage::Dispatch,
                    std::make_unique<Engine::AudioFrameSystem>(audio));
  Engine::InputSystem::Install(runtime);
  RegisterGameScenes(runtime.Scenes());
  Engine::Random::InitState(3);
  SoundManager::Instance()->SongDataString = Chart(600, 0.027f);
  SoundManager::Instance()->SoundLength = 600;
  runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
  runtime.Step(1.0f / 60);
  auto* player = Engine::GameObject::Create("ScriptedPlayer")->AddComponent<ScriptedPlayer>();
  player->PlayMode = ScriptedPlayer::Mode::Idle;
  player->WireFromScene();
  while (!MainGameState::IsPlaying()) runtime.Step(1.0f / 60);
  for (int i = 0; i < 300; ++i) runtime.Step(1.0f / 60);
  for (auto _ : state) runtime.Step(1.0f / 60);
  state.counters["notes_on_road"] = NotesOnRoad();
}
BENCHMARK(BM_PlayFrame200Notes)->Unit(benchmark::kMicrosecond);

// A 3-minute song brought as files: three bundled songs' audio played one after the other (an
// OGG file may chain streams), under a chart of a note every 0.35 s for 3 minutes.
std::filesystem::path ThreeMinuteSong() {
  constexpr float kSeconds = 180;
  const auto folder = std::filesystem::temp_directory_path() / "tarvona-bench-song";
  std::filesystem::create_directories(folder);
  const auto stem = folder / "three_minutes";
  std::ofstream audio(stem.string() + ".ogg", std::ios::binary);
  for (const char* song : {"sunny_bounce", "neon_drive", "storm_runner"}) {
    const auto bytes = Engine::Resources::LoadBytes(std::string("Music/") + song, {".ogg"});
    if (bytes)
      audio.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
  }
  std::ofstream(stem.string() + ".json") << Chart(kSeconds, 0.35f);
  return stem;
}

void BM_WholeSong3Minutes(benchmark::State& state) {
  UseScratchDataFolder();
  const std::filesystem::path song = ThreeMinuteSong();
  GameRunReport report;
  for (auto _ : state) {
    Engine::PlayerPrefs::DeleteAll();
    Engine::Random::InitState(3);
    report = RunGame({.songFile = song.string()});
  }
  const double songSeconds = report.frames / 60.0;
  state.counters["song_seconds"] = songSeconds;
  state.counters["song_seconds_per_wall_second"] = benchmark::Counter(
      songSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(report.state + " " + std::to_string(report.notesHit) + "/" +
                 std::to_string(report.notesTotal));
}
BENCHMARK(BM_WholeSong3Minutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
