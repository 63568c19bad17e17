#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameState.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/ChangeGameSpeed.h"
#include "game/gameplay/CoinSpawner.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/chart/ChartText.h"
#include "tests/game/chart/WorkingState.h"

namespace Quorvel::Tarvona {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSongId = 100022;

// The main-game scene of a returning player on a chart given in the test, with the first bundled
// song's audio playing on the loopback device; play starts at once. Nobody steers, so the player
// has lives enough to miss every note.
class PlayLoop : public ::testing::Test {
 protected:
  void Start(const std::vector<Note>& events, int stars = 0) {
    StartAsFreshProcess();
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::FIRST_TIME_PLAY_GAME, 1);
    GameManager::Instance()->RemoteConfigData().HeartOfFirstSong = 1000;
    runtime.AddSystem(Engine::FrameStage::Dispatch,
                      std::make_unique<Engine::AudioFrameSystem>(audio));
    RegisterGameScenes(runtime.Scenes());
    if (stars > 0)
      ProfileManager::Instance()->UserData.ListHighScore.push_back({kSongId, 100, stars});
    SongDataModel song{.ID = kSongId, .SongNameDownload = "first_steps", .IsLocal = true};
    GameManager::Instance()->CurrentSong = song;
    SoundManager::Instance()->LoadSong(song, nullptr);
    SoundManager::Instance()->SongDataString = ChartText(events);
    for (const char* name : {EventInGameConfig::CreateCoin, EventInGameConfig::LogGameResult}) {
      EventDispatcher::Instance()->RegisterListener(
          std::string(name),
          EventCallback{Engine::CallbackKey::Tagged(this, name),
                        [this, name](const std::any&) {
                          posted.emplace_back(name);
                          // The game is left while the road still exists.
                          if (controller) roadTimeAtLeave = controller->m_timeCurrentRoad;
                        }});
    }
    runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
    runtime.Step(kFrame);  // the scene is built
    runtime.Step(kFrame);  // and started
    controller = Engine::FindObjectOfType<BoxSpawnerController>();
    spawner = Engine::FindObjectOfType<BoxSpawner>();
    speed = Engine::FindObjectOfType<ChangeGameSpeed>();
    ASSERT_TRUE(controller && spawner && speed);
    ASSERT_EQ(MainGameState::MainGamePlayState, MainGameState::GameState::ReadyStart);
    PostEvent(EventInGameConfig::StartGame);
  }
  ~PlayLoop() override {
    MainGameState::MainGamePlayState = MainGameState::GameState::None;
    GameManager::Instance()->RemoteConfigData().HeartOfFirstSong =
        RemoteConfigDataModel().HeartOfFirstSong;
  }

  bool SongPlaying() const { return SoundManager::Instance()->IsSongPlaying(); }
  int Posted(const char* name) const {
    return static_cast<int>(std::count(posted.begin(), posted.end(), name));
  }
  // Frames stepped until the condition holds, or -1 after `limit` frames.
  template <class F>
  int StepUntil(F condition, int limit = 60 * 60) {
    for (int frame = 1; frame <= limit; ++frame) {
      runtime.Step(kFrame);
      if (condition()) return frame;
    }
    return -1;
  }
  bool OnRoad(int index) const {
    return std::any_of(spawner->m_listBoxSpawned.begin(), spawner->m_listBoxSpawned.end(),
                       [index](const auto& box) { return box && box->IndexNote == index; });
  }

  Engine::AudioSystem audio{Engine::AudioOutput::Null};
  Engine::Runtime runtime;
  BoxSpawnerController* controller = nullptr;
  BoxSpawner* spawner = nullptr;
  ChangeGameSpeed* speed = nullptr;
  std::vector<std::string> posted;
  float roadTimeAtLeave = -1;
};

std::vector<Note> Evenly(float first, float gap, int count) {
  std::vector<Note> events;
  for (int i = 0; i < count; ++i) events.push_back(At(first + gap * static_cast<float>(i)));
  return events;
}

TEST_F(PlayLoop, AVeryEarlyFirstNoteGetsASecondOfLeadInAndStillMeetsTheSong) {
  Start(Evenly(0.05f, 1, 25));
  EXPECT_EQ(controller->m_delayStartGame, 1);
  EXPECT_FLOAT_EQ(controller->m_currentRoadPos.z, controller->m_RoadSpeed);
  const int frames = StepUntil([&] { return SongPlaying(); });
  EXPECT_GE(frames, 61);
  EXPECT_LE(frames, 62);
  Box* first = nullptr;
  for (const auto& box : spawner->m_listBoxSpawned) {
    if (box && box->IndexNote == 0) first = box.Get();
  }
  ASSERT_NE(first, nullptr);
  StepUntil([&] { return first->transform().position().z <= 0; });
  EXPECT_NEAR(SoundManager::Instance()->GetCurrentSongTime(), 0.05f, kFrame);
}

TEST_F(PlayLoop, WithoutLeadInTheSongStartsInTheSecondFrameOfPlay) {
  Start(Evenly(0.5f, 1, 25));
  EXPECT_EQ(controller->m_delayStartGame, 0);
  EXPECT_EQ(StepUntil([&] { return SongPlaying(); }), 2);
}

// Notes go on the road once their time is within the look-ahead, checked every 0.2 s; the
// closing marker never does, but its coin group is asked for once it enters the look-ahead.
TEST_F(PlayLoop, NotesComeWithinTheLookAheadAndTheClosingMarkerNever) {
  std::vector<Note> events = Evenly(3, 0.5f, 29);
  events.push_back(At(20));
  Start(events);
  EXPECT_FALSE(OnRoad(0));  // 3 s: beyond the preload
  StepUntil([&] { return controller->m_timeCurrentRoad >= 0.25f; });
  EXPECT_TRUE(OnRoad(2));   // 4 s came within the look-ahead at the check at 0.2 s
  EXPECT_FALSE(OnRoad(3));  // 4.5 s
  StepUntil([&] { return controller->m_timeCurrentRoad >= 0.55f; });
  EXPECT_FALSE(OnRoad(3));  // the check at 0.4 s saw 4.4 s
  StepUntil([&] { return controller->m_timeCurrentRoad >= 0.65f; });
  EXPECT_TRUE(OnRoad(3));

  StepUntil([&] { return controller->m_timeCurrentRoad > 15.9f; });
  EXPECT_EQ(Posted(EventInGameConfig::CreateCoin), 0);
  StepUntil([&] { return controller->m_timeCurrentRoad > 16.1f; });
  EXPECT_EQ(Posted(EventInGameConfig::CreateCoin), 1);
  EXPECT_FALSE(OnRoad(29));
}

TEST_F(PlayLoop, TheGameEndsOnceTheLastNoteAndTheCoinTimeHavePassed) {
  std::vector<Note> events = Evenly(3, 0.5f, 29);
  events.push_back(At(20));
  Start(events);
  const float end = 20 + CoinSpawner::timeGetCoin;
  StepUntil([&] { return controller->m_timeCurrentRoad > end - 0.1f; });
  EXPECT_TRUE(MainGameState::IsPlaying());
  EXPECT_EQ(Posted(EventInGameConfig::LogGameResult), 0);
  StepUntil([&] { return !MainGameState::IsPlaying(); }, 20);
  EXPECT_EQ(MainGameState::MainGamePlayState, MainGameState::GameState::GameEnded);
  EXPECT_GT(roadTimeAtLeave, end);
  EXPECT_EQ(Posted(EventInGameConfig::LogGameResult), 1);
}

// With three stars the song starts over near its end, faster each pass, and never ends: the
// first change waits for the coin shower, stops the old song once its look-ahead has played and
// starts the next pass after the pause.
TEST_F(PlayLoop, ThreeStarsPlayTheSongAgainAndAgainFaster) {
  std::vector<Note> events = Evenly(3, 0.5f, 29);
  events.push_back(At(17));
  Start(events, 3);
  ASSERT_TRUE(speed->IsEndlessMode);
  SoundManager::Instance()->SoundLength = 20;
  StepUntil([&] { return speed->IsChangeSongSpeed; });
  EXPECT_EQ(BoxSpawner::m_boxCouting, 0);
  EXPECT_LT(controller->m_timeCurrentRoad, 0);
  const float shower = CoinSpawner::timeGetCoin;
  const int stop = StepUntil([&] { return !SongPlaying(); });
  EXPECT_NEAR(stop * kFrame, 4, 3 * kFrame);
  const int next = StepUntil([&] { return !speed->IsChangeSongSpeed; });
  EXPECT_NEAR((stop + next) * kFrame, 4 + speed->TimeBetweennChangeSpeed + shower, 3 * kFrame);
  EXPECT_FLOAT_EQ(BoxSpawnerController::GamePlaySpeed, 1.1f);
  EXPECT_FLOAT_EQ(VessiqConfig::TimeLiveNote, 4 / 1.1f);
  EXPECT_TRUE(SongPlaying());
  EXPECT_EQ(MainGameState::MainGamePlayState, MainGameState::GameState::Playing);
  EXPECT_EQ(Posted(EventInGameConfig::LogGameResult), 0);
}

}  // namespace
}  // namespace Quorvel::Tarvona
