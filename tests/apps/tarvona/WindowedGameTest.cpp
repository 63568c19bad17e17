/*
 * Plays the real windowed game for a few seconds and judges it by its exit code and two saved
 * pictures, one early and one shortly before it quits. It needs a display and runs silently.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/tarvona/WindowedGame.h"
#include "engine/render/Texture2D.h"

using namespace Quorvel;

namespace {

// Needs a display: run under `xvfb-run -s "-screen 0 720x1280x24"`; skipped without one.
TEST(WindowedGame, StartsTheFirstSongInAWindowAndClosesCleanly) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const auto dir = std::filesystem::temp_directory_path() / "tarvona-windowed-test";
  std::filesystem::remove_all(dir);
  Tarvona::WindowedGameOptions options;
  options.silent = true;
  // Must stay above the last screenshot time, 5.5 seconds, or the game would close before that
  // picture is taken.
  options.quitAfterSeconds = 6;
  options.screenshots = {(dir / "loading.png").string() + "@0.5",
                         (dir / "play.png").string() + "@5.5"};
  ASSERT_EQ(Tarvona::RunWindowedGame(options), 0);
  for (const char* name : {"loading.png", "play.png"}) {
    const auto picture = Engine::Texture2D::LoadPng(dir / name);
    ASSERT_TRUE(picture) << name;
    int changes = 0;
    Engine::Color32 last{};
    for (const auto& p : picture->pixels()) {
      // Adds one wherever a pixel differs from the one before it, so an empty or single-coloured
      // window fails the check below.
      changes += p == last ? 0 : 1;
      last = p;
    }
    EXPECT_GT(changes, 2000) << name;
  }
  options.screenshots = {"nowhere"};
  EXPECT_EQ(Tarvona::RunWindowedGame(options), 2);
}

}  // namespace
