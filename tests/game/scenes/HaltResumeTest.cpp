/*
 * Checks what halting and continuing do to the play state, the road's time and the song's
 * position. The fixture opens the main game from a fixed seed, adds a scripted player and lets a
 * few frames pass; the tests then step the runtime by hand until the song reaches the position
 * they need. A halt is posted as OnGamePause and a continue as SetStateContinue, and the tests tap
 * after the continue before they expect play to be running.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameState.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/ScriptedPlayer.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/MainGameOpening.h"

namespace Quorvel::Tarvona {
namespace {

constexpr float kFrame = 1.0f / 60;

// The first song in the main-game scene of a returning player (no tutorial), played by the
// scripted player; the test halts and resumes play through the bus as the HUD's callers do, and
// taps with the player's finger.
class HaltResumeTest : public ::testing::Test {
 protected:
  HaltResumeTest() {
    Engine::Random::InitState(5);
    // The opening builds the scene within its own step, so the controller can be looked up and the
    // player wired only after it.
    input = &OpenMainGame(runtime, audio, 100022, kFrame);
    runtime.Step(kFrame);
    controller = Engine::FindObjectOfType<BoxSpawnerController>();
    player = Engine::GameObject::Create("ScriptedPlayer")->AddComponent<ScriptedPlayer>();
    player->WireFromScene();
    for (int i = 0; i < 3; ++i) runtime.Step(kFrame);
  }
  void PlayUntilSong(float seconds) {
    // The cap of 3600 frames is a minute of game time: a song that stops advancing ends in a
    // failed assertion, not in an endless loop.
    for (int frame = 0; Song() < seconds && frame < 60 * 60; ++frame) runtime.Step(kFrame);
    ASSERT_GE(Song(), seconds);
  }
  void Tap() {
    // Release and press each get a frame of their own, so the input sees two separate changes. The
    // finger's position is read again for the press because a frame has passed since the release.
    input->PointerUp(1, player->FingerPosition());
    runtime.Step(kFrame);
    input->PointerDown(1, player->FingerPosition());
    runtime.Step(kFrame);
  }
  float Song() const { return SoundManager::Instance()->GetCurrentSongTime(); }

  // Declared before the runtime, which holds a frame system built on this object. Members are
  // destroyed in reverse order, so the audio outlives its user.
  Engine::AudioSystem audio{Engine::AudioOutput::Null};
  Engine::Runtime runtime;
  Engine::InputSystem* input = nullptr;
  BoxSpawnerController* controller = nullptr;
  ScriptedPlayer* player = nullptr;
};

TEST_F(HaltResumeTest, ContinuingRewindsRoadAndSongByASecond) {
  ASSERT_TRUE(MainGameState::IsPlaying());
  PlayUntilSong(10.4f);
  const float road = controller->m_timeCurrentRoad;
  const float song = Song();
  PostEvent(EventInGameConfig::OnGamePause);
  EXPECT_EQ(MainGameState::MainGamePlayState, MainGameState::GameState::GameOver);
  EXPECT_EQ(BoxSpawnerController::GamePlaySpeed, 0);
  EXPECT_FALSE(SoundManager::Instance()->IsSongPlaying());
  // Half a second of frames in which the halted road must not move.
  for (int i = 0; i < 30; ++i) runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(controller->m_timeCurrentRoad, road);

  Tap();  // no resume is prepared yet: the tap does nothing
  EXPECT_EQ(MainGameState::MainGamePlayState, MainGameState::GameState::GameOver);

  PostEvent(EventInGameConfig::SetStateContinue);
  // The road goes back as soon as the continue is posted, before the tap: a halt at 10.4 leaves it
  // near 9.4.
  EXPECT_NEAR(controller->m_timeCurrentRoad, road - 1, 1e-4);
  EXPECT_EQ(BoxSpawnerController::GamePlaySpeed, 1);
  Tap();
  EXPECT_TRUE(MainGameState::IsPlaying());
  // The tap itself steps two frames, and the song may have run on for that long since the rewind.
  EXPECT_NEAR(Song(), song - 1, 2 * kFrame);
}

TEST_F(HaltResumeTest, AHaltEarlyInTheSongStartsItAgainAfterTheRestOfTheSecond) {
  PlayUntilSong(0.6f);
  const float song = Song();
  PostEvent(EventInGameConfig::OnGamePause);
  PostEvent(EventInGameConfig::SetStateContinue);
  Tap();
  ASSERT_TRUE(MainGameState::IsPlaying());
  EXPECT_FALSE(SoundManager::Instance()->IsSongPlaying());
  // A halt at 0.6 s cannot rewind the song by a full second, so the missing 0.4 s passes in
  // silence first. The loop stops two frames short of that moment and the four frames after it
  // cross it, which is why the song can then be at most a few frames old.
  const float wait = 1 - song;
  for (float t = 0; t < wait - 2 * kFrame; t += kFrame) runtime.Step(kFrame);
  EXPECT_FALSE(SoundManager::Instance()->IsSongPlaying());
  for (int i = 0; i < 4; ++i) runtime.Step(kFrame);
  EXPECT_TRUE(SoundManager::Instance()->IsSongPlaying());
  EXPECT_LT(Song(), 4 * kFrame);
}

}  // namespace
}  // namespace Quorvel::Tarvona
