/*
 * Checks the numeric side of tweening without a runtime: ease values, punch offsets and points on
 * a curved path. Progress runs from 0 to 1 throughout, and the expected values can be worked out
 * by hand. Results that go through float arithmetic are compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Punch.h"

using namespace Quorvel::Engine;

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  // Walks the enum by number, so the values must run from 0 without gaps; a curve placed after
  // InOutBounce would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-5f) << e;
    EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-5f) << e;
    // Progress outside 0 to 1 is held at the nearer end.
    EXPECT_NEAR(EaseValue(ease, -1), 0, 1e-5f) << e;
    EXPECT_NEAR(EaseValue(ease, 2), 1, 1e-5f) << e;
  }
}

TEST(Ease, ValuesAlongTheWay) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125; OutBounce first touches 1 at t = 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::OutBounce, 1 / 2.75f, 1.0f},
      {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f)
        << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, BackAndElasticOvershoot) {
  float backPeak = 0, elasticPeak = 0, inBackLow = 0;
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100;
    backPeak = std::max(backPeak, EaseValue(Ease::OutBack, t));
    elasticPeak = std::max(elasticPeak, EaseValue(Ease::OutElastic, t));
    inBackLow = std::min(inBackLow, EaseValue(Ease::InBack, t));
  }
  EXPECT_GT(backPeak, 1.05f);
  EXPECT_GT(elasticPeak, 1.05f);
  EXPECT_LT(inBackLow, -0.05f);
}

TEST(Punch, SwingsOutFirstAndSettlesAtRest) {
  // 0.2 * 10 gives two swings, each taking half the progress. So 0.25 and 0.75 are their
  // midpoints, and the second swing goes the other way at half strength.
  const int swings = PunchSwings(0.2f, 10);
  EXPECT_EQ(swings, 2);
  EXPECT_NEAR(PunchOffset(0.25f, swings, 1), 1, 1e-5f);  // the first swing reaches the punch
  EXPECT_NEAR(PunchOffset(0.75f, swings, 1), -0.5f, 1e-5f);
  EXPECT_NEAR(PunchOffset(0.75f, swings, 0), 0, 1e-5f);  // no elasticity: never behind the start
  EXPECT_EQ(PunchOffset(0, swings, 1), 0);
  EXPECT_EQ(PunchOffset(1, swings, 1), 0);
}

TEST(CatmullRomPath, PassesThroughItsPointsAtAnEvenSpeed) {
  const CatmullRomPath path({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, 10);
  // The two halves mirror each other, so half the length falls on the middle point.
  const Vector3 middle = path.Evaluate(0.5f);
  EXPECT_NEAR(middle.x, 5, 1e-3f);
  EXPECT_NEAR(middle.y, 5, 1e-3f);
  EXPECT_NEAR(path.Evaluate(1).x, 10, 1e-5f);
  EXPECT_NEAR(path.Evaluate(0).x, 0, 1e-5f);
  // Equal shares of progress cover close to equal lengths of curve.
  const float quarter = glm::length(path.Evaluate(0.25f) - path.Evaluate(0));
  const float next = glm::length(path.Evaluate(0.5f) - path.Evaluate(0.25f));
  EXPECT_NEAR(quarter, next, 0.05f * quarter);
  // Each straight chord is sqrt(50) long, and a curve through the same points cannot be shorter
  // than both together.
  EXPECT_GT(path.length(), 2 * std::sqrt(50.0f) - 1e-3f);
}
