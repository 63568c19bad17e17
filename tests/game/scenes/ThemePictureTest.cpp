/*
 * Plays the opening seconds of one song in every theme and checks that no two themes look alike on
 * screen. Each theme gets its own audio system and runtime, and its last frame is reduced to two
 * average colours, one for the road and one for the sky. These are then compared pair by pair, so
 * the song, the seed and the length of play must be the same for all themes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/ScriptedPlayer.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/ThemeData.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/chart/WorkingState.h"

namespace Quorvel::Tarvona {
namespace {

// The average colour of the lower and upper halves of the picture (road and sky).
struct Look {
  Engine::Color road, sky;
};

// Takes the rows from fromRow up to but not including toRow and scales the channels from 0–255 to
// 0–1. The range must hold at least one row, since the sums are divided by the number of pixels.
Engine::Color Average(const Engine::Texture2D& picture, int fromRow, int toRow) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = fromRow; y < toRow; ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Engine::Color32 c = picture.GetPixel(x, y);
      r += c.r, g += c.g, b += c.b, ++n;
    }
  }
  return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
          static_cast<float>(b / n / 255), 1};
}

float Distance(const Engine::Color& a, const Engine::Color& b) {
  // The sum of the three channel differences runs from 0 to 3 and leaves alpha out: (0.5, 0.4,
  // 0.3) and (0.4, 0.4, 0.35) are 0.15 apart.
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// A few seconds of the first song in a theme, drawn headless, saved beside the test for a look.
Look PlayInTheme(int theme) {
  StartAsFreshProcess(3);
  Engine::PlayerPrefs::DeleteAll();
  // Declared before the runtime so that it is destroyed after it, as the runtime's audio frame
  // system refers to it.
  Engine::AudioSystem audio(Engine::AudioOutput::Null);
  Engine::Runtime runtime;
  runtime.AddSystem(Engine::FrameStage::Dispatch,
                    std::make_unique<Engine::AudioFrameSystem>(audio));
  Engine::InputSystem::Install(runtime);
  RegisterGameScenes(runtime.Scenes());
  GameManager::Instance()->Initialize();
  ProfileManager::Instance()->Initialize();
  SongDataModel song = GameManager::Instance()->GetSongData(100022).value_or(SongDataModel{});
  // The theme is changed on a copy of the song, which has to become the current song before the
  // scene is loaded.
  song.ThemesID = theme;
  GameManager::Instance()->CurrentSong = song;
  SoundManager::Instance()->LoadSong(song, nullptr);
  runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
  runtime.Step(1.0f / 30);
  Engine::GameObject::Create("ScriptedPlayer")->AddComponent<ScriptedPlayer>()->WireFromScene();
  // 210 frames of 1/30 s, so every theme is pictured after the same seven seconds of play.
  for (int frame = 0; frame < 7 * 30; ++frame) runtime.Step(1.0f / 30);
  // Only the last frame is drawn: software drawing under the sanitizer is slow.
  auto& render =
      Engine::RenderSystem::Install(runtime, Engine::RenderDevice::CreateHeadless(270, 480));
  Engine::UISystem::Install(runtime, &render);
  runtime.Step(1.0f / 30);
  const auto picture = render.Capture();
  EXPECT_TRUE(Engine::SavePng(*picture, "theme_" + std::to_string(theme) + ".png"));
  const int h = picture->height();
  // With 480 rows the road is averaged over rows 240 to 479 and the sky over rows 0 to 119. The
  // quarter between them, where the two meet, counts for neither.
  return {Average(*picture, h / 2, h), Average(*picture, 0, h / 4)};
}

TEST(ThemePicture, EveryThemeLooksDifferentOnScreen) {
  std::vector<Look> looks;
  // The number of themes comes from the theme list, so a theme added there is compared without a
  // change here.
  for (int theme = 0; theme < static_cast<int>(LoadThemeList().size()); ++theme)
    looks.push_back(PlayInTheme(theme));
  ASSERT_GE(looks.size(), 4u);
  for (std::size_t i = 0; i < looks.size(); ++i) {
    // Starting at i + 1 compares each pair once and no theme with itself: four themes make six
    // pairs.
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      // Road and sky differences are added before the comparison, so two themes with much the same
      // road still pass if their skies are far enough apart.
      EXPECT_GT(Distance(looks[i].road, looks[j].road) + Distance(looks[i].sky, looks[j].sky),
                0.15f)
          << "themes " << i << " and " << j;
    }
  }
}

}  // namespace
}  // namespace Quorvel::Tarvona
