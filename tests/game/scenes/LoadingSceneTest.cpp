/*
 * Checks how long the loading screen holds back the target scene, and how the outcome of the
 * loading action decides what happens next. The target is an empty scene, so the time measured is
 * that of the loading flow alone. Actions report their outcome by posting LoadSongSuccess or
 * LoadSongFailed on the bus; the tests post these themselves and then read the current scene and
 * the controller's objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/QVEventID.h"
#include "game/frontend/LoadingSceneController.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/scenes/LoadingScene.h"

namespace Quorvel {
namespace {

constexpr float kLoadingFrame = 1.0f / 60;
constexpr int kTarget = static_cast<int>(SceneID::MainGame);
constexpr int kLoading = static_cast<int>(SceneID::LoadingScene);

// The loading scene in front of an empty target scene, in a process that has shown no loading
// screen yet.
class LoadingSceneTest : public ::testing::Test {
 protected:
  LoadingSceneTest() {
    // The UI runs without a renderer here, since the tests read text and active flags and no
    // pixels.
    Engine::UISystem::Install(runtime, nullptr);
    runtime.Scenes().Register(kTarget, "Target", [](Engine::Scene&) {});
    runtime.Scenes().Register(kLoading, "LoadingScene", BuildLoadingScene);
    // The flag is static and outlives a fixture, so each test has to put it back to the state
    // before any loading screen.
    LoadingSceneController::m_isFirstTimeLoading = false;
  }

  // Seconds from the request until the target scene is active, stepping at most `limit`.
  double SecondsToTarget(QVSceneManager::LoadingActionFn action, double limit = 10) {
    QVSceneManager::Instance()->LoadScene(kTarget, std::move(action), true);
    // Measured in game time, which moves with the steps, so the result does not depend on the
    // machine's speed. When the target never comes, the value returned is about the limit.
    const double begun = Engine::Time::time;
    while (Scene() != kTarget && Engine::Time::time - begun < limit) runtime.Step(kLoadingFrame);
    return Engine::Time::time - begun;
  }
  int Scene() const { return QVSceneManager::Instance()->CurrentScene(); }
  static LoadingSceneController& Controller() {
    return *Engine::FindObjectOfType<LoadingSceneController>();
  }

  Engine::Runtime runtime;
};

TEST_F(LoadingSceneTest, TheFirstLoadingScreenStaysUpTwoSecondsAndLaterOnesDoNot) {
  const double first = SecondsToTarget(nullptr);
  EXPECT_GE(first, 2.0);
  // The 0.2 s above the two-second minimum leaves twelve frames for the scene changes.
  EXPECT_LT(first, 2.2);
  EXPECT_LT(SecondsToTarget(nullptr), 0.2);
}

TEST_F(LoadingSceneTest, TheTargetWaitsForTheLoadingActionToSucceed) {
  // Uses up the long first screen, so that only the action can hold back the next load.
  SecondsToTarget(nullptr);
  // This action posts no outcome: after half a second the loading screen must still be up at 0%,
  // until the success event releases it.
  QVSceneManager::Instance()->LoadScene(kTarget, [] {}, true);
  for (int i = 0; i < 30; ++i) runtime.Step(kLoadingFrame);
  EXPECT_EQ(Scene(), kLoading);
  EXPECT_EQ(Controller().m_txtLoadingPercent->text, "0%");
  PostEvent(QVEventID::LoadSongSuccess);
  for (int i = 0; i < 10 && Scene() != kTarget; ++i) runtime.Step(kLoadingFrame);
  EXPECT_EQ(Scene(), kTarget);
}

TEST_F(LoadingSceneTest, AFailedLoadShowsTheFailureGroupAndReloadRunsTheActionAgain) {
  int runs = 0;
  // The limit of 3 s lies beyond the two-second minimum of a first screen, so still being on the
  // loading scene then is due to the failure. The counter is captured by reference because the
  // action is kept and run again on reload.
  const double waited = SecondsToTarget([&runs] {
    ++runs;
    PostEvent(QVEventID::LoadSongFailed);
  }, 3);
  EXPECT_GE(waited, 3.0);
  EXPECT_EQ(Scene(), kLoading);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Controller().m_objLoadingFailed->activeSelf());
  EXPECT_FALSE(Controller().m_objLoading->activeSelf());

  // The same action runs a second time and fails again, so the count reaches two and the failure
  // group is back.
  Controller().OnButtonReload();
  runtime.Step(kLoadingFrame);
  runtime.Step(kLoadingFrame);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Scene(), kLoading);
  EXPECT_TRUE(Controller().m_objLoadingFailed->activeSelf());
}

}  // namespace
}  // namespace Quorvel
