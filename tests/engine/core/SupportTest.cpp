/*
 * Checks the random number source and the delegate list. Random keeps static state, so the tests
 * seed it to get repeatable draws. A delegate refers to components that may be destroyed while
 * they are still registered.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"

using namespace Quorvel::Engine;

namespace {

TEST(Random, IntegerDrawsExcludeTheUpperBoundAndFloatDrawsIncludeBoth) {
  Random::InitState(42);
  std::set<int> seen;
  // With 2000 draws over three values, a missing 0, 1 or 2 would mean a faulty range and not bad
  // luck.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(-20.0f, -12.5f);
    ASSERT_GE(f, -20.0f);
    ASSERT_LE(f, -12.5f);
  }
  EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedGivesTheSameSequence) {
  Random::InitState(7);
  const int a = Random::Range(0, 1000000);
  const float b = Random::Value();
  // Reseeding must restart integer and float draws alike, so both are repeated in the same order.
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Value(), b);
}

struct Listener : Component {
  int calls = 0;
  void Hear(int) { ++calls; }
};

TEST(Delegate, IdentityIsOwnerAndHandlerAndDestroyedOwnersAreSkipped) {
  Runtime runtime;
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  Delegate<int> d;
  d.Add(l, &Listener::Hear);
  // Adding the same pair again makes a second entry, so one Invoke calls Hear twice. Remove takes
  // out one entry only, and the next Invoke brings the total to 3.
  d.Add(l, &Listener::Hear);
  d.Invoke(1);
  EXPECT_EQ(l->calls, 2);
  EXPECT_TRUE(d.Remove(l, &Listener::Hear));
  d.Invoke(1);
  EXPECT_EQ(l->calls, 3);

  Ref<Listener> ref(l);
  Destroy(&l->gameObject());
  runtime.Step(0.016f);
  ASSERT_FALSE(ref);
  d.Invoke(1);  // must not touch the destroyed listener
  // The entry of the destroyed owner is skipped but stays in the list.
  EXPECT_EQ(d.Count(), 1u);
}

}  // namespace
