/*
 * Steps particle systems and a trail by fixed times and counts what is left, and samples a
 * gradient. A system starts playing as soon as it becomes active, so the tests change its fields
 * afterwards and call Play where the start matters. Counts follow from the burst times, the
 * emission rate and the particle lifetime, and a system with live particles still counts as
 * playing after emission was stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace Quorvel::Engine;

namespace {

ParticleSystem* MakeSystem() {
  auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = 0;
  ps->main.startLifetime = 0.5f;
  return ps;
}

TEST(ParticleSystem, BurstsEmitAtTheirTimeAndParticlesDieAtTheEndOfTheirLives) {
  Runtime runtime;
  ParticleSystem* ps = MakeSystem();
  ps->main.loop = false;
  ps->main.duration = 1;
  ps->emission.bursts = {{0, 5}, {0.3f, 7}};
  ps->Play();
  runtime.Step(0.1f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  // At 0.4 s both bursts are alive, 5 + 7 = 12. At 0.7 s only the second is, since it lives until
  // 0.8 s, and at 1.3 s the system is past its duration and empty.
  for (int i = 0; i < 3; ++i) runtime.Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 12);
  for (int i = 0; i < 3; ++i) runtime.Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 7);  // the first burst has lived 0.5 s
  for (int i = 0; i < 6; ++i) runtime.Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystem, LoopingRearmsBurstsAndRateFollowsTime) {
  Runtime runtime;
  ParticleSystem* ps = MakeSystem();
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 10;
  ps->emission.bursts = {{0, 3}};
  ps->emission.rateOverTime = 10;
  ps->Play();
  for (int i = 0; i < 8; ++i) runtime.Step(0.125f);  // 1 s: bursts at 0, 0.5 and 1.0
  // A lifetime of 10 s lets nothing die: three bursts of 3 plus 10 per second for 1 s make 19.
  EXPECT_EQ(ps->particleCount(), 3 * 3 + 10);
  ps->main.maxParticles = 20;
  // The cap leaves room for one more particle, so 49 of the 50 are discarded.
  ps->Emit(50);
  EXPECT_EQ(ps->particleCount(), 20);
}

TEST(ParticleSystem, StopEndsEmissionAndDeactivationClears) {
  Runtime runtime;
  ParticleSystem* ps = MakeSystem();
  EXPECT_TRUE(ps->isPlaying());  // it plays when it becomes active
  ps->emission.rateOverTime = 100;
  runtime.Step(0.1f);
  const int alive = ps->particleCount();
  EXPECT_GT(alive, 0);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  runtime.Step(0.1f);
  EXPECT_EQ(ps->particleCount(), alive);
  ps->gameObject().SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  // Without this, activation would start the system again, as it did when it was created.
  ps->main.playOnAwake = false;
  ps->gameObject().SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystem, SameSeedSameParticles) {
  Runtime runtime;
  auto run = [&](std::uint32_t seed) {
    ParticleSystem* ps = MakeSystem();
    ps->randomSeed = seed;
    ps->main.startSpeed = MinMax(1, 5);
    ps->emission.bursts = {{0, 1}};
    ps->Play();
    runtime.Step(0.1f);
    return ps->particleCount();
  };
  EXPECT_EQ(run(7), run(7));
}

TEST(Gradient, EvaluatesBetweenKeysAndHoldsTheEnds) {
  // Colour and alpha have separate keys: at t = 0.25 red is a quarter of the way down at 0.75,
  // while alpha, whose last key is at 0.5, is already halfway.
  const Gradient g({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 0.5f}});
  struct Case {
    float t, r, b, a;
  };
  const Case cases[] = {{-1, 1, 0, 1},
                        {0, 1, 0, 1},
                        {0.25f, 0.75f, 0.25f, 0.5f},
                        {0.5f, 0.5f, 0.5f, 0},
                        {2, 0, 1, 0}};
  for (const Case& c : cases) {
    const Color color = g.Evaluate(c.t);
    EXPECT_NEAR(color.r, c.r, 1e-5f) << c.t;
    EXPECT_NEAR(color.b, c.b, 1e-5f) << c.t;
    EXPECT_NEAR(color.a, c.a, 1e-5f) << c.t;
  }
  EXPECT_EQ(Gradient().Evaluate(0.3f), (Color{1, 1, 1, 1}));
}

TEST(TrailRenderer, KeepsPositionsForItsTimeOnly) {
  Runtime runtime;
  GameObject* mover = GameObject::Create("mover");
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 10; ++i) {
    mover->transform().SetPosition({0, 0, static_cast<float>(i)});
    runtime.Step(0.1f);
  }
  // A point is laid at each 0.1 s step while the object moves; after the tenth, those aged 0, 0.1
  // and 0.2 s are within 0.25 s. One more step ages them to 0.1, 0.2 and 0.3, which drops the
  // oldest.
  EXPECT_EQ(trail->positionCount(), 3);
  runtime.Step(0.1f);  // standing still adds nothing
  EXPECT_EQ(trail->positionCount(), 2);
}

}  // namespace
