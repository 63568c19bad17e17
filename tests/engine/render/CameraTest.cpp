/*
 * Tests the camera's projection both ways and the motion helpers beside it. Screen points are in
 * pixels with y growing upwards, and their third component is the depth in world units, which
 * ScreenToWorldPoint needs to undo a projection. SmoothDamp keeps its state in a velocity passed
 * by reference, so that variable must be cleared before it serves another motion.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"

using namespace Quorvel::Engine;

namespace {

Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
  GameObject* object = GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  object->transform().SetPosition(position);
  object->transform().SetEulerAngles(euler);
  auto* camera = object->AddComponent<Camera>();
  // The expected pixels below follow from this size: the centre is 360, 640 and the top edge is y
  // = 1280.
  camera->SetPixelSize(720, 1280);
  return camera;
}

TEST(Camera, ScreenToWorldPointInvertsWorldToScreenPoint) {
  Runtime runtime;
  struct Case {
    Vector3 position, euler, world;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}},
      {{0, 6, -8}, {25, 0, 0}, {2.5f, 0, 20}},
      {{1, 3, -5}, {10, -15, 5}, {-2, 1, 40}},
      {{0, 6, -8}, {25, 0, 0}, {-2.5f, 0, 150}},
  };
  for (const Case& c : cases) {
    Camera* camera = MakeCamera(c.position, c.euler);
    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    const Vector3 back = camera->ScreenToWorldPoint(screen.x, screen.y, screen.z);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    EXPECT_NEAR(back.z, c.world.z, 1e-3f);
    Destroy(&camera->gameObject());
    runtime.Step(0.016f);
  }
}

TEST(Camera, ScreenOriginIsBottomLeftAndDepthRunsAlongForward) {
  Runtime runtime;
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  const Vector3 centre = camera->WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 360, 1e-3f);
  EXPECT_NEAR(centre.y, 640, 1e-3f);
  EXPECT_NEAR(centre.z, 5, 1e-5f);
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 5}).y, 640);  // up is up on screen
  EXPECT_GT(camera->WorldToScreenPoint({1, 0, 5}).x, 360);
  // The top edge of the view at depth d lies d * tan(fov / 2) above the axis.
  const Vector3 top = camera->ScreenToWorldPoint(360, 1280, 2);
  // Half the 60 degree field of view is 30, so at depth 2 the edge is at 2 * 0.577 = 1.155.
  EXPECT_NEAR(top.y, 2 * std::tan(30 * Math::Deg2Rad), 1e-4f);
  EXPECT_EQ(Camera::main(), camera);
}

TEST(CameraMath, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
  float velocity = 0, x = 0;
  // 600 steps of 1/60 s are 10 s, over thirty smoothing times of 0.3 s, so only a tiny remainder
  // is left.
  for (int i = 0; i < 600; ++i) x = Math::SmoothDamp(x, 10, velocity, 0.3f, 1000, 1 / 60.0f);
  EXPECT_NEAR(x, 10, 1e-3f);

  velocity = 0;
  x = 0;
  float previous = 0;
  for (int i = 0; i < 60; ++i) {
    x = Math::SmoothDamp(x, 100, velocity, 1, 1, 1 / 60.0f);
    // A top speed of 1 allows 1/60 per frame; the small extra absorbs rounding.
    EXPECT_LE(x - previous, 1.0f / 60.0f + 1e-4f);
    EXPECT_LE(x, 100);
    previous = x;
  }

  Vector3 v{0};
  Vector3 p{0};
  for (int i = 0; i < 600; ++i)
    p = Math::SmoothDamp(p, Vector3(3, 0, -4), v, 0.2f, 1000, 1 / 60.0f);
  EXPECT_NEAR(p.x, 3, 1e-3f);
  EXPECT_NEAR(p.z, -4, 1e-3f);
  // A step of no duration leaves the value alone, even with the velocity left over from the run
  // above.
  EXPECT_EQ(Math::SmoothDamp(5.0f, 10.0f, velocity, 1, 1, 0), 5.0f);
}

TEST(CameraMath, LookRotationPointsForwardAtTheDirection) {
  const Vector3 dir = glm::normalize(Vector3(1, -0.5f, 2));
  const Quaternion q = Math::LookRotation(dir);
  const Vector3 forward = q * Vector3(0, 0, 1);
  EXPECT_NEAR(glm::dot(forward, dir), 1, 1e-5f);
  // Matching the forward axis leaves the roll free; an up axis with positive y rules out an
  // upside-down result.
  EXPECT_GT((q * Vector3(0, 1, 0)).y, 0);
}

}  // namespace
