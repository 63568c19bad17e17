/*
 * Steps small scenes and checks which trigger callbacks PhysicsWorld sends, to whom and in what
 * order. Make gives an object a Collider and a Probe, the probes write to one shared log, and Take
 * returns the log and empties it, so each expectation covers only what happened since the previous
 * one. Positions set between two steps matter as a path: a collider sweeps from its place at the
 * last step to its present one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace Quorvel::Engine;

namespace {

using Log = std::vector<std::string>;

// Records the contacts its object hears as "<tag>.Enter(<other object>)".
class Probe : public Component {
 public:
  Probe(std::string tag, Log& log) : m_tag(std::move(tag)), m_log(log) {}
  std::function<void(Collider&)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    Record("Enter", other);
    // Runs after the entry is logged, so an exit caused by the callback appears behind its Enter.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Record("Stay", other); }
  void OnTriggerExit(Collider& other) override { Record("Exit", other); }

 private:
  void Record(const char* what, Collider& other) {
    // The name is copied right away, because the other object may be destroyed before the log is
    // read.
    m_log.push_back(m_tag + "." + what + "(" + other.gameObject().name + ")");
  }
  std::string m_tag;
  Log& m_log;
};

class ContactTest : public ::testing::Test {
 protected:
  static constexpr float Dt = 1.0f / 60;

  GameObject* Make(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    o->AddComponent<Collider>();
    o->AddComponent<Probe>(name, log);
    return o;
  }
  Log Take() { return std::exchange(log, {}); }

  Log log;  // outlives the runtime, whose teardown ends contacts
  Runtime runtime;
};

TEST_F(ContactTest, EnterStayExitReachBothObjectsExitsFirst) {
  Make("gun", {0, 0, 0});
  GameObject* a = Make("a", {0, 0, 0.5f});
  runtime.Step(Dt);
  // The object made first hears first, here and in the other pairs.
  EXPECT_EQ(Take(), (Log{"gun.Enter(a)", "a.Enter(gun)"}));
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Stay(a)", "a.Stay(gun)"}));

  // a's last sweep still starts inside the gun; its exit comes in the frame b arrives, first.
  GameObject* b = Make("b", {0, 0, 9});
  a->transform().SetPosition({0, 0, -9});
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Stay(a)", "a.Stay(gun)"}));
  b->transform().SetPosition({0, 0, 0.2f});
  // Now a rests at -9 for the whole step, so its contact ends, while b sweeps from 9 to 0.2 and
  // begins one.
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Exit(a)", "a.Exit(gun)", "gun.Enter(b)", "b.Enter(gun)"}));
}

TEST_F(ContactTest, FastNoteThatCrossesTheGunInOneStepIsSeen) {
  GameObject* gun = Make("gun", {0, 0, 0});
  // Along z the gun spans -0.5 to 0.5. The note's centre jumps from 2.5 to -1.5, so only the path
  // between the two places crosses it.
  gun->GetComponent<Collider>()->SetSize({2, 1, 1});
  GameObject* note = Make("note", {0, 0, 2.5f});
  runtime.Step(Dt);
  EXPECT_TRUE(Take().empty());
  note->transform().SetPosition({0, 0, -1.5f});  // 4 units in one frame, through a gun 1 deep
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Enter(note)", "note.Enter(gun)"}));
  // This sweep starts at -1.5, already clear of the gun, so the exit comes at once with no Stay
  // before it.
  note->transform().SetPosition({0, 0, -5.5f});
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Exit(note)", "note.Exit(gun)"}));
}

TEST_F(ContactTest, ColliderEnabledAfterATeleportDoesNotSweepFromItsOldPlace) {
  Make("gun", {0, 0, 0});
  GameObject* note = Make("note", {0, 0, 5});
  runtime.Step(Dt);
  note->SetActive(false);  // back to the pool, then out again on the other side of the gun
  note->SetActive(true);
  // The move comes after reactivation, so the position at that moment, still z = 5, must not serve
  // as a start either: a sweep from 5 to -5 would pass through the gun.
  note->transform().SetPosition({0, 0, -5});
  runtime.Step(Dt);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, LayersThatDoNotMeetNeverTouch) {
  PhysicsWorld& world = PhysicsWorld::Install(runtime);
  world.IgnoreLayerCollision(8, 11);
  // Asked with the layers swapped: the rule holds for the pair in either order.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(11, 8));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(8, 10));
  Make("gun", {0, 0, 0}, 8);
  Make("prop", {0, 0, 0}, 11);
  runtime.Step(Dt);
  EXPECT_TRUE(Take().empty());

  // Changing layers at run time: the pair meets again, then a layer that does not meet ends it.
  world.IgnoreLayerCollision(8, 11, false);
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Enter(prop)", "prop.Enter(gun)"}));
  GameObject* prop = runtime.Scenes().GetActiveScene().Find("prop");
  world.IgnoreLayerCollision(8, 12);
  // Neither object has moved; the change of layer alone has to end the contact.
  prop->SetLayer(12);
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Exit(prop)", "prop.Exit(gun)"}));
}

TEST_F(ContactTest, EndingAColliderTellsTheExitAtOnce) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> end;
    Log heard;
  };
  // Disabling only the collider leaves the note's probe listening, so both sides hear the exit.
  // Deactivating or destroying the object silences its own probe as well, and only the gun hears
  // it.
  const Case cases[] = {
      {"collider disabled",
       [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); },
       {"gun.Exit(note)", "note.Exit(gun)"}},
      {"object deactivated", [](GameObject& o) { o.SetActive(false); }, {"gun.Exit(note)"}},
      {"object destroyed",
       [this](GameObject& o) { runtime.DestroyImmediate(o); },
       {"gun.Exit(note)"}},
  };
  for (const Case& c : cases) {
    // Held through Ref because one case destroys the note: Get then returns null, and the cleanup
    // loop below skips it.
    Ref<GameObject> gun = Make("gun", {0, 0, 0});
    Ref<GameObject> note = Make("note", {0, 0, 0});
    runtime.Step(Dt);
    Take();
    c.end(*note);
    // Read before any step, so the exit must come from within the call that ended the collider.
    EXPECT_EQ(Take(), c.heard) << c.name;
    // The next step must not announce the same exit again.
    runtime.Step(Dt);
    EXPECT_TRUE(Take().empty()) << c.name;
    EXPECT_EQ(PhysicsWorld::Install(runtime).contactCount(), 0u) << c.name;
    for (GameObject* o : {gun.Get(), note.Get()}) {
      if (o) runtime.DestroyImmediate(*o);
    }
  }
}

TEST_F(ContactTest, ContactEndedByTheFirstSideIsNeverAnnouncedToTheSecond) {
  GameObject* gun = Make("gun", {0, 0, 0});
  Make("note", {0, 0, 0});
  // The gun hears first and disables the note's collider before the note's turn. The note then
  // gets neither Enter nor Exit, while the gun, having heard Enter, gets its Exit.
  gun->GetComponent<Probe>()->onEnter = [](Collider& note) { note.SetEnabled(false); };
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Enter(note)", "gun.Exit(note)"}));
}

TEST_F(ContactTest, DestroyingThePartnerInsideACallbackIsSafe) {
  GameObject* gun = Make("gun", {0, 0, 0});
  gun->AddComponent<Probe>("gun2", log);
  Make("note", {0, 0, 0});
  // GetComponent finds the first probe, "gun". Its callback destroys the note before "gun2" has
  // been told of the contact, so "gun2" receives an Exit without an Enter; listeners cannot count
  // on the two coming in pairs.
  gun->GetComponent<Probe>()->onEnter = [this](Collider& note) {
    runtime.DestroyImmediate(note.gameObject());
  };
  runtime.Step(Dt);
  // The second listener on the gun does not hear about a collider that no longer exists.
  EXPECT_EQ(Take(), (Log{"gun.Enter(note)", "gun.Exit(note)", "gun2.Exit(note)"}));
}

TEST_F(ContactTest, ColliderStretchedAtRunTimeReachesTheGun) {
  Make("gun", {0, 0, 0});
  GameObject* longNote = Make("long", {0, 0, 6});
  runtime.Step(Dt);
  EXPECT_TRUE(Take().empty());
  Collider* body = longNote->GetComponent<Collider>();
  body->SetSize({1, 1, 12});
  // With the object at z = 6 the box is centred at 5.5 and 12 deep, so it spans -0.5 to 11.5 and
  // reaches into the gun. The object itself has not moved.
  body->SetCenter({0, 0, -0.5f});
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"gun.Enter(long)", "long.Enter(gun)"}));
}

TEST_F(ContactTest, CollidersOfOneObjectNeverMeet) {
  GameObject* gun = Make("gun", {0, 0, 0});
  // Both colliders sit on the same object at the same place, so they would overlap if they were
  // tested against each other.
  gun->AddComponent<Collider>();
  runtime.Step(Dt);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, DisabledListenersDoNotHear) {
  GameObject* gun = Make("gun", {0, 0, 0});
  // Only the listener is disabled; the collider still makes contact, so the note hears its Enter.
  gun->GetComponent<Probe>()->SetEnabled(false);
  Make("note", {0, 0, 0});
  runtime.Step(Dt);
  EXPECT_EQ(Take(), (Log{"note.Enter(gun)"}));
}

}  // namespace
