/*
 * Exercises an object pool that preloads three copies of a template whose component counts its
 * Awake and OnEnable calls. Initialize fills the pool in SetUp; after that Spawn takes a free
 * instance or makes a new one, and Despawn deactivates it for reuse. The counters show that a
 * pooled object is woken once however often it is spawned.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/pool/ObjectPool.h"

using namespace Quorvel::Engine;

namespace {

struct Counter : Component {
  int enables = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const Template& cube = Templates::Register("Test/Cube", [](GameObject& o) { o.AddComponent<Counter>(); });
    pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
    pool->items.push_back({&cube, 3, true});
    pool->Initialize();
  }
  Runtime runtime;
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, PreloadsInactiveInstancesAndRecyclesThem) {
  EXPECT_EQ(pool->CountFree("Cube"), 3);
  GameObject* a = pool->Spawn("Cube", {1, 2, 3}, Math::Identity());
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(pool->CountFree("Cube"), 2);
  pool->Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  GameObject* again = pool->Spawn("Cube");
  EXPECT_EQ(again->GetComponent<Counter>()->awakes, 1);  // Awake once per pooled object
  // Preloading accounts for one enable and this spawn for another; if the pool hands back a, its
  // earlier spawn makes it 3.
  EXPECT_EQ(again->GetComponent<Counter>()->enables, 2 + (again == a ? 1 : 0));
}

TEST_F(ObjectPoolTest, GrowsWhenEmptyAndAnswersNothingForUnknownNames) {
  // Two more than were preloaded, so the last two have to be created on demand.
  for (int i = 0; i < 5; ++i) ASSERT_NE(pool->Spawn("Cube"), nullptr);
  EXPECT_EQ(pool->CountSpawned("Cube"), 5);
  EXPECT_EQ(pool->Spawn("Sphere"), nullptr);
}

TEST_F(ObjectPoolTest, SpawnedUnderAParentFollowsIt) {
  GameObject* road = GameObject::Create("road");
  road->transform().SetPosition({0, 0, 50});
  GameObject* note = pool->Spawn("Cube", {0, 0, 60}, Math::Identity(), &road->transform());
  EXPECT_EQ(note->transform().parent(), &road->transform());
  road->transform().Translate({0, 0, -10}, Space::World);
  // The spawn position is in world space: 60 - 10 = 50. Taken as local to the road it would give
  // 50 + 60 - 10 = 100.
  EXPECT_EQ(note->transform().position(), Vector3(0, 0, 50));
}

}  // namespace
