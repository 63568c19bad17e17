/*
 * Checks the geometry used for contacts, with plain values and no runtime. WorldBox turns a local
 * box and a matrix into an axis-aligned box, and SweptOverlap tells whether two boxes, each moving
 * in a straight line during one step, overlap at some moment of it. Box, Still and Moving build
 * the inputs from centres and sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/SweptBox.h"

using namespace Quorvel::Engine;

namespace {

Aabb Box(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

SweptBox Still(Vector3 center, Vector3 size) { return {Box(center, size), Box(center, size)}; }

SweptBox Moving(Vector3 from, Vector3 to, Vector3 size) { return {Box(from, size), Box(to, size)}; }

}  // namespace

TEST(SweptBox, WorldBoxFollowsScaleAndEnclosesRotation) {
  Matrix4 m = glm::translate(Matrix4(1), Vector3(10, 0, 0));
  m = glm::scale(m, Vector3(2, 1, 1));
  Aabb box = WorldBox(m, Vector3(1, 0, 0), Vector3(1, 1, 1));
  // The local centre 1 is scaled to 2 and moved to 12; the width 1 becomes 2, giving 11 to 13.
  EXPECT_FLOAT_EQ(box.min.x, 11);
  EXPECT_FLOAT_EQ(box.max.x, 13);

  const Matrix4 turned = glm::rotate(Matrix4(1), Math::Pi / 4, Vector3(0, 1, 0));
  box = WorldBox(turned, Vector3(0, 0, 0), Vector3(2, 2, 2));
  // A corner of the 2 x 2 square turned by 45 degrees lies sqrt(2) from the axis. The height along
  // the axis keeps its half size of 1.
  EXPECT_NEAR(box.max.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.max.z, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.max.y, 1.0f, 1e-5f);
}

TEST(SweptBox, OverlapCases) {
  const Vector3 unit(1, 1, 1);
  // Against this box another unit box overlaps only while its centre is less than 1 away on every
  // axis. Exactly 1 is mere touching and 1.01 stops short. On the corner path x + z stays 2.5, so
  // one of them is always at least 1.25.
  const SweptBox gun = Still({0, 0, 0}, unit);
  struct Case {
    const char* name;
    SweptBox other;
    bool overlaps;
  };
  const Case cases[] = {
      {"resting inside", Still({0.5f, 0, 0}, unit), true},
      {"only touching a face", Still({1, 0, 0}, unit), false},
      {"far away", Still({0, 0, 5}, unit), false},
      {"passes straight through in one step", Moving({0, 0, 3}, {0, 0, -3}, unit), true},
      {"stops short", Moving({0, 0, 5}, {0, 0, 1.01f}, unit), false},
      {"crosses the corner region diagonally without touching",
       Moving({-1, 0, 3.5f}, {3.5f, 0, -1}, unit), false},
      {"crosses diagonally through the middle", Moving({-3, 0, 3}, {3, 0, -3}, unit), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SweptOverlap(gun, c.other), c.overlaps) << c.name;
    // The answer may not depend on which box comes first.
    EXPECT_EQ(SweptOverlap(c.other, gun), c.overlaps) << c.name << " (swapped)";
  }
}

TEST(SweptBox, BoxesMovingTogetherMeetOnlyIfTheyOverlapAtTheSameMoment) {
  const Vector3 unit(1, 1, 1);
  // Both paths cross x = 0, z = 0, but at different moments of the step.
  const SweptBox early = Moving({0, 0, -1}, {0, 0, 5}, unit);
  // With t from 0 to 1, the boxes are close enough in z only before t = 1/3 and in x only after t
  // = 2/3, so they never meet.
  const SweptBox late = Moving({-5, 0, 0}, {1, 0, 0}, unit);
  EXPECT_FALSE(SweptOverlap(early, late));
  const SweptBox sameTime = Moving({-3, 0, 0}, {3, 0, 0}, unit);
  // Both centres reach the origin at t = 0.5.
  const SweptBox crossing = Moving({0, 0, -3}, {0, 0, 3}, unit);
  EXPECT_TRUE(SweptOverlap(sameTime, crossing));
}
