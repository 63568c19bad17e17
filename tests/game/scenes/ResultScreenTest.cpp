/*
 * Checks the results screen a finished game leads to: payment, saved record, star reveal, replay
 * and next-song buttons, and the tracking events sent. Show writes the outcome into the static
 * game counters, loads the scene and steps it until its controller exists. The tests then read the
 * controller, the profile and the sent events, stepping further where something appears over time.
 * Preferences are wiped before the managers boot, so each test begins with a new player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/MainGameController.h"
#include "game/frontend/GameResultController.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenes/DueFrameRenderer.h"
#include "game/scenes/GameScenes.h"
#include "game/services/TrackingManager.h"

namespace Quorvel {
namespace {

using Tarvona::MainGameController;

constexpr float kResultFrame = 1.0f / 60;
constexpr int kResultFirstSong = 100022;
constexpr int kResultLastSong = 100027;

// The defaults let a test name only what it is about: {.star = 1} is the first song with one star,
// no score and no coins.
struct Game {
  int songId = kResultFirstSong;
  int score = 0;
  int star = 0;
  int coinCollected = 0;
};

// A new player's results screen after a game, with the game's counters set as play leaves them.
class ResultScreenTest : public ::testing::Test {
 protected:
  ResultScreenTest() {
    runtime.AddSystem(Engine::FrameStage::Dispatch,
                      std::make_unique<Engine::AudioFrameSystem>(audio));
    Engine::InputSystem::Install(runtime);
    renderer = DueFrameRenderer::Install(runtime, Engine::RenderDevice::CreateHeadless(360, 640));
    // Without a renderer the UI still runs and the other tests keep working; only the picture test
    // insists on having one.
    Engine::UISystem::Install(runtime, renderer ? &renderer->render() : nullptr);
    RegisterGameScenes(runtime.Scenes());
    Engine::PlayerPrefs::DeleteAll();
    GameManager::Instance()->Initialize();
    ProfileManager::Instance()->Initialize();
  }

  // Song and counters must be in place before the scene loads, since the screen works out its
  // payment and record from them as it comes up. The note counts are fixed at 40 of 80. The
  // returned controller belongs to the scene just loaded, so use it before the next scene change.
  GameResultController& Show(const Game& game) {
    GameManager::Instance()->CurrentSong = *GameManager::Instance()->GetSongData(game.songId);
    MainGameController::Score = game.score;
    MainGameController::Star = game.star;
    MainGameController::CoinCollected = game.coinCollected;
    MainGameController::NoteConsumed = 40;
    MainGameController::SongNoteCount = 80;
    QVSceneManager::Instance()->LoadScene(static_cast<int>(SceneID::GameResult), nullptr, false);
    Step(2);
    auto* controller = Engine::FindObjectOfType<GameResultController>();
    EXPECT_TRUE(controller);
    return *controller;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(kResultFrame);
  }
  static int StarsShown(const GameResultController& results) {
    // Empty slots in the star list are skipped and count as not shown.
    return static_cast<int>(std::count_if(
        results.m_objStarsActive.begin(), results.m_objStarsActive.end(),
        [](const auto& star) { return star && star->activeSelf(); }));
  }
  static bool Sent(const std::string& name) {
    // Looks through the whole list of sent events, so it tells that an event was sent but not how
    // often.
    const auto& events = TrackingManager::Instance()->SentEvents();
    return std::any_of(events.begin(), events.end(),
                       [&](const AnalyticsEvent& e) { return e.name == name; });
  }

  Engine::AudioSystem audio{Engine::AudioOutput::Null};
  Engine::Runtime runtime;
  DueFrameRenderer* renderer = nullptr;
};

TEST_F(ResultScreenTest, PaysTheCoinsSavesTheBestAndRevealsTheStarsOneByOne) {
  // Read before the screen is shown, because the coins are already paid when Show returns.
  const int coinsBefore = ProfileManager::Instance()->Coin();
  GameResultController& results = Show({.score = 1234, .star = 2, .coinCollected = 10});
  // Two stars at 15 each make 30, and 10 collected coins at one and a half make 15.
  EXPECT_EQ(results.CoinAdd(), 45);
  EXPECT_EQ(results.m_txtCoinAdd->text, "+45");
  EXPECT_EQ(results.m_txtScore->text, "1234");
  EXPECT_EQ(ProfileManager::Instance()->Coin(), coinsBefore + 45);
  const auto best = ProfileManager::Instance()->GetSongHighScore(kResultFirstSong);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->Score, 1234);
  EXPECT_EQ(best->Star, 2);
  // The two frames stepped by Show reveal the first star; the second follows within the next
  // second.
  EXPECT_EQ(StarsShown(results), 1);
  Step(60);
  EXPECT_EQ(StarsShown(results), 2);
  EXPECT_TRUE(Sent("song_end"));
  EXPECT_FALSE(Sent("song_completed"));
}

// Gold of the lit stars and the coin: strong red and green, little blue.
int GoldPixels(const Engine::Texture2D& picture) {
  int gold = 0;
  // The limit on blue keeps white and pale pixels out of the count.
  for (const auto& p : picture.pixels()) gold += p.r > 200 && p.g > 150 && p.b < 110 ? 1 : 0;
  return gold;
}

TEST_F(ResultScreenTest, ThePictureShowsTheStarsWon) {
  ASSERT_TRUE(renderer);
  const auto file = std::filesystem::temp_directory_path() / "tarvona-results-3-stars.png";
  Show({.score = 4321, .star = 3, .coinCollected = 12});
  // The picture falls due two seconds from now, when all stars have had time to appear. The 150
  // frames stepped next are 2.5 s, so the due moment is passed before the file is read.
  renderer->render().RequestScreenshot({.file = file.string(), .seconds = Engine::Time::time + 2});
  Step(150);
  const auto picture = Engine::Texture2D::LoadPng(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 360);
  // Three lit stars cover far more than the coin alone.
  EXPECT_GT(GoldPixels(*picture), 6000);
}

TEST_F(ResultScreenTest, AFailedGameWithoutStarsStillSavesItsScore) {
  GameResultController& results = Show({.songId = 100023, .score = 300});
  // At 1.5 s this is longer than the second in which the first test sees its second star, so a
  // star shown by mistake would be up by now.
  Step(90);
  EXPECT_EQ(StarsShown(results), 0);
  EXPECT_EQ(results.m_txtCoinAdd->text, "+0");
  const auto best = ProfileManager::Instance()->GetSongHighScore(100023);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->Score, 300);
  EXPECT_EQ(best->Star, 0);
}

TEST_F(ResultScreenTest, TheReplayOfferFollowsTheBestRecordsStars) {
  struct Case {
    int bestStarsBefore;  // -1: no record yet
    int star;
    int shown;  // which replay object
  };
  // The second object is shown when the best record stands at three stars with the new game
  // counted in. A first game with three stars is enough, and a later one-star game does not take
  // it away; two stars after two keep the first object.
  const Case cases[] = {{-1, 1, 0}, {-1, 3, 1}, {3, 1, 1}, {2, 2, 0}};
  for (const Case& c : cases) {
    // The cases share one profile, so the record saved by the case before must go first.
    ProfileManager::Instance()->UserData.ListHighScore.clear();
    if (c.bestStarsBefore >= 0) {
      ProfileManager::Instance()->SaveSongScore({kResultFirstSong, 5000, c.bestStarsBefore});
    }
    GameResultController& results = Show({.score = 100, .star = c.star});
    EXPECT_EQ(results.m_objReplay[c.shown]->activeSelf(), true) << c.bestStarsBefore << c.star;
    EXPECT_EQ(results.m_objReplay[1 - c.shown]->activeSelf(), false) << c.bestStarsBefore << c.star;
  }
}

TEST_F(ResultScreenTest, TheNextSongButtonShowsOnlyWhenThereIsANextSong) {
  // The last catalog song has no successor, so there is no next song to offer and the button is
  // hidden.
  GameResultController& last = Show({.songId = kResultLastSong, .star = 1});
  EXPECT_FALSE(last.NextSong());
  EXPECT_FALSE(last.m_btnNextSong->activeSelf());

  GameResultController& first = Show({.songId = kResultFirstSong, .star = 1});
  ASSERT_TRUE(first.NextSong());
  EXPECT_EQ(first.NextSong()->ID, 100023);
  EXPECT_TRUE(first.m_btnNextSong->activeSelf());
  // The next song becomes the current one at the press, and a frame later the loading scene is up
  // in front of it.
  first.OnButtonNextSong();
  Step(1);
  EXPECT_EQ(QVSceneManager::Instance()->CurrentScene(), static_cast<int>(SceneID::LoadingScene));
  EXPECT_EQ(GameManager::Instance()->CurrentSong.ID, 100023);
}

TEST_F(ResultScreenTest, OnlyTheFirstActionAfterTheFirstGameIsReported) {
  GameResultController& results = Show({.star = 1});
  // Showing the new player's first results raises this static flag, and the first button pressed
  // lowers it and sends the event. A second results screen must leave it down, or a later action
  // would be reported as the first.
  EXPECT_TRUE(GameResultController::FirstTimeActionAfterPlayGame);
  results.OnButtonReplay();
  Step(1);
  EXPECT_FALSE(GameResultController::FirstTimeActionAfterPlayGame);
  EXPECT_TRUE(Sent("first_time_action_after_play_game"));
  Show({.star = 1});
  EXPECT_FALSE(GameResultController::FirstTimeActionAfterPlayGame);
}

}  // namespace
}  // namespace Quorvel
