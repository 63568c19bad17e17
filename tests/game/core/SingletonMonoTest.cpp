/*
 * Checks that a component type keeps a single live instance, whether it is placed in a scene or
 * created on demand by Instance(). Destruction is completed by a runtime step, so the tests step
 * before they look at which objects are left.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/SingletonMono.h"

using namespace Quorvel;

namespace {

class Service : public SingletonMono<Service> {};

TEST(SingletonMono, WithNoneACallCreatesAnObjectNamedAfterTheType) {
  Engine::Runtime runtime;
  Service* s = Service::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject().name, "Service");
  EXPECT_EQ(&s->gameObject().scene(), &runtime.Scenes().PersistentScene());
  EXPECT_EQ(Service::Instance(), s);
}

TEST(SingletonMono, TheFirstCreatedStaysAndALaterOneDestroysItsObject) {
  Engine::Runtime runtime;
  auto* first = Engine::GameObject::Create("first")->AddComponent<Service>();
  auto* second = Engine::GameObject::Create("second")->AddComponent<Service>();
  // A Ref turns false once its object is destroyed, so it can be tested after the step, where a
  // plain pointer would dangle.
  Engine::Ref<Engine::GameObject> secondObject(&second->gameObject());
  runtime.Step(0.016f);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_FALSE(secondObject);
}

TEST(SingletonMono, ARequestBeforeCreationTakesTheFirstFoundAndDestroysTheRest) {
  Engine::Runtime runtime;
  struct Asker : Engine::Component {
    Service* seen = nullptr;
    void Awake() override { seen = Service::Instance(); }
  };
  Asker* asker = nullptr;
  Service* a = nullptr;
  Engine::Ref<Engine::GameObject> bObject;
  {
    Engine::Runtime::BuildScope scene;  // nothing is awake until the build ends
    // The asker is created first so that it wakes before a and b, and its Instance() call has to
    // search for services that are not yet awake.
    asker = Engine::GameObject::Create("asker")->AddComponent<Asker>();
    a = Engine::GameObject::Create("a")->AddComponent<Service>();
    bObject = &Engine::GameObject::Create("b")->AddComponent<Service>()->gameObject();
  }
  runtime.Step(0.016f);
  EXPECT_EQ(asker->seen, a);
  EXPECT_EQ(Service::Instance(), a);
  EXPECT_FALSE(bObject);
}

TEST(SingletonMono, ADestroyedInstanceCountsAsAbsent) {
  Engine::Runtime runtime;
  Service* s = Service::Instance();
  Engine::Destroy(&s->gameObject());
  runtime.Step(0.016f);
  Service* again = Service::Instance();
  // Not compared with s, since a new object may be given the old address.
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Service::Instance(), again);
}

}  // namespace
