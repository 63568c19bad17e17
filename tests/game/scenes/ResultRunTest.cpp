/*
 * Plays the first song to its end through RunGame and checks what the run leaves behind: the coins
 * in its report and result line, and the screenshots on disk. Both tests start from emptied
 * preferences and the same seed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/scenes/GameRun.h"
#include "tests/game/chart/WorkingState.h"

namespace Quorvel::Tarvona {
namespace {

// Song and frame time are overwritten here, while the other options, such as picture size and
// screenshots, stay as the caller set them.
GameRunReport PlayFirstSong(GameRunOptions options) {
  Engine::PlayerPrefs::DeleteAll();
  StartAsFreshProcess(7);
  options.songId = 100022;
  options.frameTime = 1.0f / 30;
  return RunGame(options);
}

// Pixels that differ from their left neighbour: a flat or nearly flat picture has few.
int Changes(const Engine::Texture2D& picture) {
  int changes = 0;
  // The first pixel is compared with a default colour, and the first of each later row with the
  // last of the row above. This adds at most one change per row, far below the threshold used.
  Engine::Color32 last{};
  for (const auto& p : picture.pixels()) {
    changes += p == last ? 0 : 1;
    last = p;
  }
  return changes;
}

TEST(ResultRun, TheResultLineCarriesTheCoinsTheResultsScreenPaid) {
  const GameRunReport report = PlayFirstSong({});
  ASSERT_EQ(report.state, "GameEnded") << report.error;
  ASSERT_TRUE(report.coins);
  // A new player's gun has no bonus.
  EXPECT_EQ(*report.coins,
            report.stars * 15 + static_cast<int>(1.5f * static_cast<float>(report.coinsCollected)));
  const std::string line = FormatGameRun(report).front();
  EXPECT_NE(line.find(" stars=" + std::to_string(report.stars) +
                      " coins=" + std::to_string(*report.coins)),
            std::string::npos)
      << line;
}

TEST(ResultRun, ScreenshotsOfPlayAndOfTheResultsAreWritten) {
  const auto dir = std::filesystem::temp_directory_path() / "tarvona-result-run";
  // Pictures left by an earlier run would otherwise pass for new ones.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  GameRunOptions options{.width = 270, .height = 480};
  options.screenshots = {{.file = (dir / "play.png").string(), .seconds = 8},
                         {.file = (dir / "results.png").string(), .seconds = 110}};
  const GameRunReport report = PlayFirstSong(options);
  EXPECT_EQ(report.screenshotsFailed, 0);
  for (const char* name : {"play.png", "results.png"}) {
    const auto picture = Engine::Texture2D::LoadPng(dir / name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width(), 270);
    EXPECT_EQ(picture->height(), 480);
    // Out of 129600 pixels, 2000 changes are about 1.5 percent, which a blank picture does not
    // reach.
    EXPECT_GT(Changes(*picture), 2000) << name;
  }
}

}  // namespace
}  // namespace Quorvel::Tarvona
