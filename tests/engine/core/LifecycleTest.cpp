/*
 * Pins down the order of component callbacks as objects are created, activated, updated and
 * destroyed and as scenes change. Probe components append their callbacks to one global list,
 * which each test compares with the exact sequence it expects, often after clearing out the calls
 * made by its own setup. One runtime.Step is one frame: pending starts, updates, late updates,
 * then deferred destruction and scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace Quorvel::Engine;

namespace {

// Shared by all probes, so the order between different objects shows as well. It outlives each
// test, which is why the fixture clears it in SetUp.
std::vector<std::string> g_calls;

// Records every callback it receives as "<tag>.<Callback>".
class Probe : public Component {
 public:
  explicit Probe(std::string tag) : m_tag(std::move(tag)) {}
  void Awake() override { g_calls.push_back(m_tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(m_tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(m_tag + ".Start"); }
  void Update() override { g_calls.push_back(m_tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(m_tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(m_tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(m_tag + ".OnDestroy"); }

 private:
  std::string m_tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  Runtime runtime;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
  GameObject::Create("a")->AddComponent<Probe>("a");
  // Awake and OnEnable run inside AddComponent, before any frame; Start is left for the next step.
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* o = GameObject::Create("a");
  // The object is inactive before the probe is added, so even Awake is held back. A whole frame
  // passes without a call, and the first activation then runs Awake and OnEnable inside SetActive.
  o->SetActive(false);
  o->AddComponent<Probe>("a");
  runtime.Step(0.016f);
  EXPECT_TRUE(g_calls.empty());
  o->SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationRunsChildrenFirstAndActivationParentFirst) {
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Probe>("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->AddComponent<Probe>("c");
  g_calls.clear();
  // The parent's state reaches the child without touching the child's own flag, so activeSelf
  // stays true and reactivating the parent alone brings the child back.
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (Calls{"c.OnDisable", "p.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  g_calls.clear();
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreWired) {
  struct Wired : Component {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Wired* w = nullptr;
  {
    // While the scope is open, AddComponent does not run Awake; closing the scope does. Without it
    // Awake would run before value is set and see 0, and a result of -1 would mean that it had not
    // run at all.
    Runtime::BuildScope scope;
    w = GameObject::Create("w")->AddComponent<Wired>();
    w->value = 7;
  }
  EXPECT_EQ(w->seenInAwake, 7);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
  GameObject* o = GameObject::Create("a");
  Probe* p = o->AddComponent<Probe>("a");
  Ref<GameObject> handle(o);
  Ref<Probe> probe(p);
  runtime.Step(0.016f);
  g_calls.clear();
  // Destroy only schedules the removal. The object still gets the next step's Update and
  // LateUpdate and is torn down at the end of that step. After that o and p dangle, and only the
  // two handles may still be asked.
  Destroy(o);
  EXPECT_TRUE(handle);  // still usable until the end of the frame
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(runtime.Scenes().GetActiveScene().rootObjects().empty());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenFirstEnabled) {
  Probe* p = GameObject::Create("a")->AddComponent<Probe>("a");
  // Awake and OnEnable have already run inside AddComponent, but Start has not. It is held over
  // until the first frame that finds the component enabled, however late that is.
  p->SetEnabled(false);
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  g_calls.clear();
  p->SetEnabled(true);
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      // This adds a component in the middle of the update pass. It awakes at once but is left out
      // of the rest of this frame, late updates included, and gets its Start in the next one. The
      // flag keeps later frames from adding more.
      if (!done) GameObject::Create("late")->AddComponent<Probe>("late");
      done = true;
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"late.Awake", "late.OnEnable"}));
  g_calls.clear();
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
  GameObject* b = GameObject::Create("b");
  GameObject* a = GameObject::Create("a", &b->transform());
  // The child's probe is added between the parent's two. Walking the hierarchy or grouping by
  // object would give first, third, second, so the expected order can only come from the order of
  // creation.
  b->AddComponent<Probe>("first");
  a->AddComponent<Probe>("second");
  b->AddComponent<Probe>("third");
  // This step uses up the Start calls, so the next one records updates alone.
  runtime.Step(0.016f);
  g_calls.clear();
  runtime.Step(0.016f);
  EXPECT_EQ(g_calls, (Calls{"first.Update", "second.Update", "third.Update", "first.LateUpdate",
                            "second.LateUpdate", "third.LateUpdate"}));
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesOnlyActiveObjects) {
  GameObject::Create("a")->AddComponent<Probe>("a");
  GameObject* hidden = GameObject::Create("b");
  hidden->AddComponent<Probe>("b");
  // The second probe is hidden only after it has awoken, so its absence from the result is due to
  // the inactive object and not to a component that never came up.
  hidden->SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, SceneLoadDestroysOldObjectsButKeepsPersistentOnes) {
  runtime.Scenes().Register(0, "First", [](Scene&) { GameObject::Create("old")->AddComponent<Probe>("old"); });
  runtime.Scenes().Register(1, "Second", [](Scene&) { GameObject::Create("new")->AddComponent<Probe>("new"); });
  runtime.Scenes().LoadScene(0);
  runtime.Step(0.016f);
  GameObject* keeper = GameObject::Create("keeper");
  keeper->AddComponent<Probe>("keep");
  // Moves the object to the persistent scene, so unloading "First" passes it by.
  DontDestroyOnLoad(keeper);
  runtime.Step(0.016f);
  g_calls.clear();
  // This only requests the load. The old scene gets one more full frame, then its objects are
  // destroyed, and only then does the builder of "Second" run. The new probe comes too late for
  // this frame's Start and Update.
  runtime.Scenes().LoadScene(1);
  runtime.Step(0.016f);
  EXPECT_EQ(runtime.Scenes().GetActiveScene().name(), "Second");
  EXPECT_EQ(g_calls, (Calls{"old.Update", "keep.Update", "old.LateUpdate", "keep.LateUpdate",
                            "old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"}));
  EXPECT_EQ(&keeper->scene(), &runtime.Scenes().PersistentScene());
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivationAtNinetyPercent) {
  runtime.Scenes().Register(1, "Home", [](Scene&) {});
  auto op = runtime.Scenes().LoadSceneAsync(1);
  // While activation is withheld, progress stops at 0.9 however many frames pass. Allowing it does
  // not finish the load by itself; the next step does.
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) runtime.Step(0.016f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  op->allowSceneActivation = true;
  runtime.Step(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(runtime.Scenes().GetActiveScene().buildIndex(), 1);
}

}  // namespace
