/*
 * Plays one song through the real game scenes without a window or sound output and fills a report
 * with the outcome. RunGame sets up audio, the runtime and an optional renderer, loads the song,
 * loads the main-game scene, then steps frames until the game is left or its time is up, and steps
 * on into the results scene. The helpers reach the game through its singletons, the event bus and
 * lookups by type, so the order matters: the song must be loaded before the scene, and the scene
 * before its objects are looked up. FormatGameRun turns the finished report into text.
 */
#include "game/scenes/GameRun.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UISystem.h"
#include "engine/storage/DataFolder.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/MainGameState.h"
#include "game/frontend/GameResultController.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/PlayerTriger.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenes/CatalogRun.h"
#include "game/scenes/DueFrameRenderer.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SongSyncMeter.h"
#include "game/scenes/StepUntil.h"

namespace Quorvel::Tarvona {

namespace {

// Long enough for the HTTP client's time-outs to end a download from a silent server.
constexpr std::chrono::seconds kNetworkWait(60);

// Listens to one bus event while it lives.
template <class Id>
class BusFlag {
 public:
  // Construct it before starting the work whose event is awaited, because an event raised earlier
  // is not seen.
  explicit BusFlag(Id id) : m_id(std::move(id)) {
    EventDispatcher::Instance()->RegisterListener(
        m_id, EventCallback{Key(), [this](const std::any&) { raised = true; }});
  }
  ~BusFlag() {
    // The bus is asked for again here and may be gone, in which case there is no listener left to
    // remove.
    if (EventDispatcher* bus = EventDispatcher::Existing()) bus->RemoveListener(m_id, Key());
  }
  // The registered callback captures this object's address, so a copy would neither be heard by
  // the bus nor own the registration.
  BusFlag(const BusFlag&) = delete;
  BusFlag& operator=(const BusFlag&) = delete;

  bool raised = false;

 private:
  // Derived from the object's own address both times, so removal names the same listener that
  // registration added.
  Engine::CallbackKey Key() const { return Engine::CallbackKey::Tagged(this, this); }
  Id m_id;
};

// The song brought as PATH/STEM, copied into the music folder under its stem.
std::optional<SongDataModel> ImportSongFile(const std::string& songFile, std::string& error) {
  const std::filesystem::path stem(songFile);
  // A dot inside the name survives, since filename() keeps it and the extension is appended rather
  // than replaced: "songs/a.b" gives the name "a.b" and looks for "songs/a.b" plus each extension.
  const std::string name = stem.filename().string();
  std::error_code ec;
  for (const char* extension : {SoundManager::SONG_EXTENSION, SoundManager::SONG_DATA_EXTENSION}) {
    const std::filesystem::path source = stem.string() + extension;
    const std::filesystem::path target = Engine::DataFolder::File(
        std::string(GameDataFilePath::MUSIC_PATH) + "/" + name + extension);
    if (target.empty() || !std::filesystem::exists(source)) {
      error = "no song file " + source.string();
      return std::nullopt;
    }
    std::filesystem::create_directories(target.parent_path(), ec);
    // A source that already is the target must be skipped, because copy_file reports an error for
    // a file copied onto itself. When the target does not exist yet, equivalent returns false and
    // may set ec; a successful copy_file clears it, so the check below sees the outcome of the
    // copy.
    if (!std::filesystem::equivalent(source, target, ec)) {
      std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                                 ec);
    }
    if (ec) {
      error = "cannot copy " + source.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  SongDataModel song;
  song.Name = name;
  song.SongNameDownload = name;
  return song;
}

// The notes a player can hit: every event but the gates and the chart's closing marker.
int HittableNotes(const JsonReader& reader) {
  const auto& events = reader.Data.eventList;
  int count = 0;
  // Written as i + 1 < size() because size() - 1 would wrap round on an empty list. With ten
  // events, two of the first nine being gates, the count is 7.
  for (std::size_t i = 0; i + 1 < events.size(); ++i) {
    if (events[i].NoteID != SoundType::SOUND_GUN_Change) ++count;
  }
  return count;
}

// Both flags are listening before LoadSong is called, so an event raised inside that call counts
// too. Running out of kNetworkWait returns false, just as a reported failure does.
bool LoadSongForRun(Engine::Runtime& runtime, const SongDataModel& song, float frameTime,
                    const std::function<void(float)>& progress) {
  BusFlag<QVEventID> loaded(QVEventID::LoadSongSuccess);
  BusFlag<QVEventID> failed(QVEventID::LoadSongFailed);
  SoundManager::Instance()->LoadSong(song, progress);
  StepUntil(runtime, frameTime, [&] { return loaded.raised || failed.raised; }, kNetworkWait);
  return loaded.raised;
}

// The results scene loads at the end of the frame that left the game and pays when it starts.
std::optional<int> StepToResults(Engine::Runtime& runtime, float frameTime) {
  constexpr int kFrames = 10;
  // Gives up after ten frames and returns nothing if no results controller with a payment has
  // turned up by then.
  for (int i = 0; i < kFrames; ++i) {
    runtime.Step(frameTime);
    if (auto* results = Engine::FindObjectOfType<GameResultController>(); results && results->CoinAdd())
      return results->CoinAdd();
  }
  return std::nullopt;
}

// Screenshots wait for the moment they ask for, on the results screen if the game is over by
// then; a moment too far past the game's end is not waited for.
void StepUntilScreenshots(Engine::Runtime& runtime, DueFrameRenderer* renderer, float frameTime) {
  constexpr double kLongestWait = 60;
  // The deadline is on the same clock to which RunGame shifted the requests' seconds.
  const double until = Engine::Time::time + kLongestWait;
  while (renderer && renderer->render().screenshotsPending() && Engine::Time::time < until) {
    runtime.Step(frameTime);
  }
}

int CountUnsaved(const DueFrameRenderer* renderer, std::size_t requested) {
  // With no renderer nothing was written, so three requested screenshots count as three failures,
  // and none requested gives 0.
  if (!renderer) return static_cast<int>(requested);
  int failed = 0;
  for (const auto& request : renderer->render().screenshots()) {
    failed += request.saved ? 0 : 1;
  }
  return failed;
}

// Call it once the scene's objects exist, since WireFromScene looks for them. Null means the
// wiring failed, which RunGame reports as NotPlayed.
ScriptedPlayer* AddScriptedPlayer(ScriptedPlayer::Mode mode) {
  auto* player = Engine::GameObject::Create("ScriptedPlayer")->AddComponent<ScriptedPlayer>();
  player->PlayMode = mode;
  return player->WireFromScene() ? player : nullptr;
}

}  // namespace

GameRunReport RunGame(const GameRunOptions& options) {
  GameRunReport report;
  // Declared before the runtime so that it is destroyed after it: the runtime owns the
  // AudioFrameSystem made from this object.
  Engine::AudioSystem audio(Engine::AudioOutput::Null);
  Engine::Runtime runtime;
  runtime.AddSystem(Engine::FrameStage::Dispatch,
                    std::make_unique<Engine::AudioFrameSystem>(audio));
  Engine::InputSystem::Install(runtime);
  DueFrameRenderer* renderer = nullptr;
  // Without screenshots no renderer is made and the UI system gets null. The pointer is tested
  // again wherever it is used, because it can also be null after a failed installation.
  if (!options.screenshots.empty()) {
    renderer = DueFrameRenderer::Install(
        runtime, Engine::RenderDevice::CreateHeadless(options.width, options.height));
  }
  Engine::UISystem::Install(runtime, renderer ? &renderer->render() : nullptr);
  RegisterGameScenes(runtime.Scenes());
  QVSceneManager::Instance();
  GameManager* manager = GameManager::Instance();
  // The address has to be replaced before Initialize, so that the manager starts out with the
  // given server. The wait further down lets a server check finish before the catalog is searched;
  // if it times out, the run goes on with the catalog as it stands.
  if (!options.storageUrl.empty()) ReplaceStorageAddress(options.storageUrl);
  manager->Initialize();
  ProfileManager::Instance()->Initialize();
  if (!options.storageUrl.empty()) {
    StepUntil(runtime, options.frameTime, [manager] { return !manager->IsCheckingServer(); },
              kNetworkWait);
  }

  std::optional<SongDataModel> song;
  // A song file wins over songId, which is looked up only when songFile is empty.
  if (!options.songFile.empty()) {
    song = ImportSongFile(options.songFile, report.error);
  } else if (!(song = manager->GetSongData(options.songId))) {
    report.error = "no song " + std::to_string(options.songId) + " in the catalog";
  }
  if (!song || !LoadSongForRun(runtime, *song, options.frameTime, options.downloadProgress)) {
    report.state = "LoadSongFailed";
    // A more exact message from the import or the catalog search is kept; this general one fills
    // in only when the load itself failed.
    if (report.error.empty()) report.error = "the song's audio or chart could not be loaded";
    return report;
  }
  GameManager::Instance()->CurrentSong = *song;

  // Raised when the game logs its result, which ends the main loop below. It is registered before
  // the scene is loaded so the event cannot be missed.
  BusFlag<std::string> left(EventInGameConfig::LogGameResult);
  runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
  // This step carries out the requested load, so the lookups by type below can find the scene's
  // objects before they start.
  runtime.Step(options.frameTime);
  if (renderer) {
    for (Engine::ScreenshotRequest request : options.screenshots) {
      // Requests count from the scene's start, so they are moved to the engine's clock: 5 seconds
      // asked for at time 2 becomes 7. The loop works on copies, leaving the options untouched.
      request.seconds += Engine::Time::time;
      renderer->render().RequestScreenshot(std::move(request));
    }
  }
  ScriptedPlayer* player = AddScriptedPlayer(options.player);
  auto* controller = Engine::FindObjectOfType<BoxSpawnerController>();
  auto* reader = Engine::FindObjectOfType<JsonReader>();
  auto* trigger = Engine::FindObjectOfType<PlayerTriger>();
  if (!player || !controller || !reader || !trigger) {
    report.state = "NotPlayed";
    report.error = "the main-game scene is incomplete";
    return report;
  }
  runtime.Step(options.frameTime);  // the scene starts: the chart is read
  if (!reader->IsChartAccepted()) {
    report.state = "ChartRefused";
    report.error = reader->RefusalReason();
    return report;
  }
  report.played = true;

  SongSyncMeter sync;
  // For a song of 180 seconds and the default 60 of overtime the limit is 240 seconds, about 14400
  // frames at 1/60.
  const float limit = SoundManager::Instance()->SoundLength + options.overtimeSeconds;
  SoundManager* sound = SoundManager::Instance();
  report.notesTotal = HittableNotes(*reader);
  // Leaving the game replaces the main-game scene at the end of that frame.
  const Engine::Ref<BoxSpawnerController> road(controller);
  const Engine::Ref<PlayerTriger> gun(trigger);
  while (!left.raised && static_cast<float>(report.frames) * options.frameTime < limit) {
    // Read before the step, because the step may destroy the gun together with its scene; the last
    // value seen then stays in the report. If the gun outlives the loop, the read after it picks
    // up the final frame.
    report.combo = gun->LongestCombo();
    runtime.Step(options.frameTime);
    ++report.frames;
    if (!road) break;
    const bool playing = MainGameState::IsPlaying() && sound->IsSongPlaying();
    // Compares the song's position with the road's time less the start delay: a road time of 10
    // with a delay of 3 stands for second 7 of the song.
    sync.Sample(playing, sound->GetCurrentSongTime(),
                road->m_timeCurrentRoad - road->m_delayStartGame);
  }
  if (gun) report.combo = gun->LongestCombo();

  report.state = ToString(MainGameState::MainGamePlayState);
  if (MainGameState::MainGamePlayState == MainGameState::GameState::GameOver) {
    report.reason = MainGameController::ReasonDie;
  }
  report.score = MainGameController::Score;
  report.notesHit = MainGameController::NoteConsumed;
  report.stars = MainGameController::Star;
  report.coinsCollected = MainGameController::CoinCollected;
  report.synced = sync.measured();
  report.offsetMs = sync.offsetMs();
  report.driftMs = sync.driftMs();
  if (left.raised) {
    // A game stopped for overtime skips this, so its coins stay empty and its score is the one
    // read above.
    report.coins = StepToResults(runtime, options.frameTime);
    report.score = MainGameController::Score;  // with the gun's score bonus
  }
  StepUntilScreenshots(runtime, renderer, options.frameTime);
  report.screenshotsFailed = CountUnsaved(renderer, options.screenshots.size());
  return report;
}

std::vector<std::string> FormatGameRun(const GameRunReport& report) {
  std::vector<std::string> lines;
  std::ostringstream result;
  result << "result state=" << report.state;
  // A run that was not played prints its state alone, since the numbers would be mere defaults.
  if (!report.played) {
    lines.push_back(result.str());
    return lines;
  }
  if (!report.reason.empty()) result << " reason=" << report.reason;
  result << " score=" << report.score << " notes=" << report.notesHit << "/" << report.notesTotal
         << " combo=" << report.combo << " stars=" << report.stars;
  if (report.coins) result << " coins=" << *report.coins;
  lines.push_back(result.str());
  if (report.synced) {
    std::ostringstream sync;
    sync.setf(std::ios::fixed);
    sync.precision(1);
    sync << "sync offset_ms=" << report.offsetMs << " drift_ms=" << report.driftMs;
    lines.push_back(sync.str());
  }
  return lines;
}

}  // namespace Quorvel::Tarvona
