/*
 * Runs the widget gallery headless, reads its screenshots back from disk and checks their size and
 * that they are not nearly blank. It also checks the exit code for a malformed screenshot request.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/tarvona/UiGallery.h"
#include "engine/render/Texture2D.h"

using namespace Quorvel;

namespace {

TEST(UiGallery, HeadlessScreenshotsShowTheSceneAndTheWidgets) {
  const auto dir = std::filesystem::temp_directory_path() / "tarvona-gallery-test";
  // Clears pictures left by an earlier run, which could otherwise pass for new ones.
  std::filesystem::remove_all(dir);
  Tarvona::UiGalleryOptions options;
  options.headless = true;
  options.width = 360;
  options.height = 640;
  options.screenshots = {(dir / "early.png").string() + "@0.1",
                         (dir / "late.png").string() + "@0.5"};
  ASSERT_EQ(Tarvona::RunUiGallery(options), 0);
  for (const char* name : {"early.png", "late.png"}) {
    auto picture = Engine::Texture2D::LoadPng(dir / name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width(), 360);
    EXPECT_EQ(picture->height(), 640);
    int distinct = 0;
    Engine::Color32 last{};
    for (const auto& p : picture->pixels()) {
      // Counts changes between neighbouring pixels, not different colours: A A B A adds two after
      // the first pixel. A flat picture stays near zero.
      if (!(p == last)) ++distinct;
      last = p;
    }
    EXPECT_GT(distinct, 5000) << name;
  }
  // Without the "@seconds" part the request is refused with code 2.
  options.screenshots = {"nowhere"};
  EXPECT_EQ(Tarvona::RunUiGallery(options), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
