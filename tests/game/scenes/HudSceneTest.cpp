/*
 * Checks the HUD side of the main game: lives after a continue, the pictures drawn over play, and
 * the stars of a complete run. The fixture lets the scripted player play without any renderer, and
 * the drawing test installs one only for its last frame. The whole-song test does without the
 * fixture and goes through RunGame, judging the report it returns.
 */
#include <gtest/gtest.h>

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
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameState.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/ScriptedPlayer.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/scenes/GameRun.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/MainGameOpening.h"
#include "tests/game/chart/WorkingState.h"

namespace Quorvel::Tarvona {
namespace {

constexpr float kHudFrame = 1.0f / 30;

// A returning player's game of the first song, played by the scripted player for a while.
class HudSceneTest : public ::testing::Test {
 protected:
  HudSceneTest() {
    // Done before the scene is opened, so that the managers boot and the scene is built from the
    // seeded state.
    StartAsFreshProcess(3);
    OpenMainGame(runtime, audio, 100022, kHudFrame);
    Engine::GameObject::Create("ScriptedPlayer")->AddComponent<ScriptedPlayer>()->WireFromScene();
    effect = Engine::FindObjectOfType<MainItemEffect>();
  }
  void Play(float seconds) {
    // Time is counted in whole frames of 1/30 s, so Play(3) steps about 90 of them.
    for (float t = 0; t < seconds; t += kHudFrame) runtime.Step(kHudFrame);
  }

  Engine::AudioSystem audio{Engine::AudioOutput::Null};
  Engine::Runtime runtime;
  MainItemEffect* effect = nullptr;
};

TEST_F(HudSceneTest, ContinuingGivesALifeOnlyWhenNoneIsLeft) {
  Play(3);
  ASSERT_TRUE(MainGameState::IsPlaying());
  // One life left stays one, and none left becomes one: a continue tops up an empty count and adds
  // nothing to the rest.
  for (const auto& [before, after] : {std::pair{1, 1}, std::pair{0, 1}}) {
    effect->m_countOfHeart = before;
    PostEvent(EventInGameConfig::OnGamePause);
    PostEvent(EventInGameConfig::SetStateContinue);
    EXPECT_EQ(effect->m_countOfHeart, after) << before;
    // Brings the game back into play without a tap, so that the next pair again halts a running
    // game.
    PostEvent(EventInGameConfig::OnGameContinue);
    ASSERT_TRUE(MainGameState::IsPlaying());
  }
}

// Drawn headless after a few seconds of play and saved beside the test for a look: the top of
// the screen carries the HUD's bright pictures (score digits, lives, progress).
TEST_F(HudSceneTest, TheHudIsDrawnOverPlay) {
  Play(6);
  // Installed after the six seconds of play, which therefore cost no drawing. The UI needs the
  // renderer to draw into, so it follows, and the one step after both produces the frame that is
  // captured.
  auto& render =
      Engine::RenderSystem::Install(runtime, Engine::RenderDevice::CreateHeadless(360, 640));
  Engine::UISystem::Install(runtime, &render);
  runtime.Step(kHudFrame);
  const auto picture = render.Capture();
  EXPECT_TRUE(Engine::SavePng(*picture, "hud_play.png"));
  int bright = 0;
  // The top eighth of a 640-row picture is 80 rows of 360 pixels, 28800 in all, so the 300 asked
  // for below are about one in a hundred.
  for (int y = 0; y < picture->height() / 8; ++y) {
    for (int x = 0; x < picture->width(); ++x) {
      const Engine::Color32 c = picture->GetPixel(x, y);
      // Blue is left out of the test, so white and yellow pixels both count.
      bright += c.r > 200 && c.g > 160;
    }
  }
  EXPECT_GT(bright, 300);
}

TEST(HudWholeSong, AllThreeStarsForEveryNoteHit) {
  Engine::PlayerPrefs::DeleteAll();
  StartAsFreshProcess(7);
  const GameRunReport report = RunGame({.songId = 100022, .frameTime = kHudFrame});
  ASSERT_EQ(report.state, "GameEnded") << report.error;
  EXPECT_EQ(report.stars, 3);
}

}  // namespace
}  // namespace Quorvel::Tarvona
