/*
 * Checks how PlayerController turns finger travel into gun travel. Start puts one finger down in
 * ReadyStart and then switches to Playing; Move shifts the finger by a distance in world units,
 * runs one frame and returns how far the gun went. With acceleration on, the gun covers the
 * finger's distance times a factor that falls during a stroke; with it off, the factor is
 * PlayerSpeed. These settings are shared, so the destructor writes them back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/core/MainGameState.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {
namespace {

// One finger on a gun at the origin, with a camera; moves are given in world
// units of finger travel at the steering depth.
class SteeringTest : public ::testing::Test {
 protected:
  void Start(bool acceleration) {
    RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
    remote.UseAcceleration = acceleration;
    // At speed 1 the gun's travel equals the finger's, so the band cases can be read as plain
    // sums.
    if (!acceleration) remote.PlayerSpeed = 1;
    input = &Engine::InputSystem::Install(runtime);
    {
      Engine::Runtime::BuildScope scope;
      auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
      controller = Engine::GameObject::Create("Gun")->AddComponent<PlayerController>();
      controller->m_mainCamera = camera;
    }
    MainGameState::MainGamePlayState = MainGameState::GameState::ReadyStart;
    input->PointerDown(1, finger);
    runtime.Step(dt);
    MainGameState::MainGamePlayState = MainGameState::GameState::Playing;
  }
  ~SteeringTest() override {
    RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
    remote.UseAcceleration = true;
    remote.PlayerSpeed = 4.1f;
  }
  // Moves the finger and answers how far the gun went.
  float Move(float worldTravel) {
    const float before = GunX();
    // World distance covered by one pixel, asked of the controller itself so that the test does
    // not repeat the camera maths. If a pixel were worth 0.01, a travel of 0.1 would be 10 pixels.
    const float perPixel =
        controller->FingerWorldX(finger + Engine::Vector2(1, 0)) - controller->FingerWorldX(finger);
    finger.x += worldTravel / perPixel;
    input->PointerMove(1, finger);
    runtime.Step(dt);
    return GunX() - before;
  }
  float GunX() const { return controller->transform().position().x; }
  void PlaceGun(float x) { controller->transform().SetPosition({x, 0, 0}); }

  const float dt = 1.0f / 60;
  Engine::Runtime runtime;
  Engine::InputSystem* input = nullptr;
  PlayerController* controller = nullptr;
  Engine::Vector2 finger{360, 400};
};

TEST_F(SteeringTest, StrokesStartFastAndSettleAndAReversalStartsFastAgain) {
  Start(true);
  ASSERT_TRUE(controller->IsStrokeInProgress());
  // The factor drops by 0.5 per moving frame and stops at 4.1, where another full step would give
  // 4.0. The first move is therefore 0.1 * 6 = 0.6.
  const float factors[] = {6, 5.5f, 5, 4.5f, 4.1f, 4.1f};
  for (float factor : factors) EXPECT_NEAR(Move(0.1f), 0.1f * factor, 1e-3) << factor;
  EXPECT_NEAR(Move(-0.1f), -0.6f, 1e-3);
  EXPECT_NEAR(Move(-0.1f), -0.55f, 1e-3);
}

TEST_F(SteeringTest, ARestingFingerLeavesGunAndFactorAlone) {
  Start(true);
  Move(0.1f);
  const float x = GunX();
  for (int i = 0; i < 5; ++i) runtime.Step(dt);
  EXPECT_EQ(GunX(), x);
  // Frames without movement do not use up the factor: this is the second move of the stroke, so it
  // gets 5.5.
  EXPECT_NEAR(Move(0.1f), 0.55f, 1e-3);
}

TEST_F(SteeringTest, TheGunStaysInsideTheBandOrTakesAQuarterStep) {
  Start(false);
  struct Case {
    float from, travel, to;
  };
  // A quarter step just past the band's edge (3.3) leaves the gun where it was.
  const Case cases[] = {
      {3.2f, 0.42f, 3.2f}, {3.2f, 0.3f, 3.275f}, {-3.2f, -0.3f, -3.275f}, {0, 1, 1}};
  for (const Case& c : cases) {
    PlaceGun(c.from);
    Move(c.travel);
    EXPECT_NEAR(GunX(), c.to, 1e-3) << c.from << " + " << c.travel;
  }
}

}  // namespace
}  // namespace Quorvel::Tarvona
