/*
 * Drives the frame loop and the life cycle of components and objects. Step visits components in
 * registration order and, once those loops are over, frees what was queued and switches scenes.
 * Activate and Deactivate pair up OnEnable and OnDisable through flags on the component, and
 * PropagateActive applies them down an object tree. Callbacks may create, disable or destroy
 * things while a method is running, so the lists are copied or moved out before they are walked,
 * and queued work is held in weak Ref handles.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Quorvel::Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : m_scenes(*this) {
  if (g_current != nullptr) {
    Log::Error("Engine::Runtime: a runtime already exists; destroy it before creating another");
    std::abort();
  }
  g_current = this;
  Time::deltaTime = 0;
  Time::time = 0;
  Time::frameCount = 0;
}

Runtime::~Runtime() {
  // Scene objects go first, while the systems their OnDisable may call still exist.
  m_scenes.UnloadAll();
  FlushDestroyed();
  m_coroutines.StopAllNow();
  m_stages = {};
  m_systemsByType.clear();
  // Cleared last, because callbacks run by the steps above may still call Runtime::Current().
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (g_current == nullptr) {
    Log::Error("Engine::Runtime::Current: no runtime exists. Create an Engine::Runtime before "
               "creating scene objects or stepping frames.");
    std::abort();
  }
  return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::Step(float dt) {
  Time::deltaTime = dt;
  Time::time += dt;
  ++Time::frameCount;
  auto runStage = [&](FrameStage stage) {
    for (auto& system : m_stages[static_cast<std::size_t>(stage)]) system->Step(dt);
  };
  runStage(FrameStage::Input);
  runStage(FrameStage::Dispatch);
  RunStarts();
  // The count is taken once, so components added during the loop wait for a later pass, and
  // indexing survives the vector growing.
  const std::size_t count = m_components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = m_components[i];
    if (c && c->m_started && c->m_enabledCalled) c->Update();
  }
  m_coroutines.Resume();
  runStage(FrameStage::Animation);
  const std::size_t lateCount = m_components.size();
  for (std::size_t i = 0; i < lateCount; ++i) {
    Component* c = m_components[i];
    if (c && c->m_started && c->m_enabledCalled) c->LateUpdate();
  }
  runStage(FrameStage::Physics);
  FlushDestroyed();
  m_scenes.ProcessLoads();
  // Scene load handlers may have queued more destruction, so the queues are emptied again before
  // the slots close up and the render stage runs.
  FlushDestroyed();
  Compact();
  runStage(FrameStage::Render);
}

Runtime::BuildScope::BuildScope() { ++Current().m_buildDepth; }

Runtime::BuildScope::~BuildScope() {
  Runtime& rt = Current();
  if (--rt.m_buildDepth > 0) return;
  // The depth is already 0 here, so an Awake that opens and closes its own scope drains the list
  // itself; the loop picks up whatever else was added meanwhile.
  while (!rt.m_pendingActivation.empty()) {
    auto pending = std::move(rt.m_pendingActivation);
    rt.m_pendingActivation.clear();
    for (auto& ref : pending) {
      // Components on inactive objects are dropped here; PropagateActive reaches them when the
      // object is turned on.
      if (Component* c = ref.Get(); c && c->gameObject().activeInHierarchy()) rt.Activate(*c);
    }
  }
}

void Runtime::Register(Component& component) {
  component.m_registryIndex = m_components.size();
  m_components.push_back(&component);
}

void Runtime::Unregister(Component& component) {
  if (component.m_registryIndex < m_components.size() &&
      m_components[component.m_registryIndex] == &component) {
    // The slot is emptied, not erased, so indices stay valid for a loop running in Step; Compact
    // closes the gaps afterwards.
    m_components[component.m_registryIndex] = nullptr;
    m_needsCompact = true;
  }
}

void Runtime::Compact() {
  if (!m_needsCompact) return;
  std::erase(m_components, nullptr);
  for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_registryIndex = i;
  m_needsCompact = false;
}

void Runtime::Activate(Component& c) {
  if (!c.m_awoken) {
    c.m_awoken = true;
    c.Awake();
  }
  // Awake may have disabled the component or its object, so these conditions are read after it.
  if (c.m_enabled && !c.m_enabledCalled && c.gameObject().activeInHierarchy()) {
    c.m_enabledCalled = true;
    c.OnEnable();
    // Turning off and on again before Start must not queue it twice.
    if (!c.m_started && !c.m_startQueued) {
      c.m_startQueued = true;
      m_pendingStarts.emplace_back(&c);
    }
  }
}

void Runtime::Deactivate(Component& c) {
  if (!c.m_enabledCalled) return;
  c.m_enabledCalled = false;
  c.OnDisable();
}

void Runtime::PropagateActive(GameObject& object, bool active) {
  object.m_activeInHierarchy = active;
  if (active) {
    // OnEnable or Awake may add components, so the walk uses a copy, and it stops as soon as one
    // of them turns the object off.
    std::vector<Component*> components;
    for (auto& c : object.m_components) components.push_back(c.get());
    for (Component* c : components) {
      if (!object.m_activeInHierarchy) return;
      if (Building()) {
        m_pendingActivation.emplace_back(c);
      } else {
        Activate(*c);
      }
    }
    std::vector<GameObject*> children;
    for (auto& child : object.m_children) children.push_back(child.get());
    for (GameObject* child : children) {
      if (!object.m_activeInHierarchy) return;
      if (child->m_activeSelf && !child->m_activeInHierarchy) PropagateActive(*child, true);
    }
  } else {
    // Going off mirrors going on: children before components, and both from last to first.
    std::vector<GameObject*> children;
    for (auto& child : object.m_children) children.push_back(child.get());
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if ((*it)->m_activeInHierarchy) PropagateActive(**it, false);
    }
    std::vector<Component*> components;
    for (auto& c : object.m_components) components.push_back(c.get());
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
      m_coroutines.StopAll(*it);
      Deactivate(**it);
    }
  }
}

void Runtime::RunStarts() {
  while (!m_pendingStarts.empty()) {
    auto pending = std::move(m_pendingStarts);
    m_pendingStarts.clear();
    for (auto& ref : pending) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared even if Start is skipped: a component disabled before its Start can then be queued
      // again when it is next enabled.
      c->m_startQueued = false;
      if (c->m_enabledCalled && !c->m_started) {
        c->m_started = true;
        c->Start();
      }
    }
  }
}

void Runtime::Destroy(GameObject& object) {
  if (object.m_destroyQueued) return;
  object.m_destroyQueued = true;
  m_destroyObjects.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
  if (component.m_destroyQueued) return;
  component.m_destroyQueued = true;
  m_destroyComponents.emplace_back(&component);
}

void Runtime::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Runtime::DontDestroyOnLoad(GameObject& object) {
  // A scene owns only roots, so the whole tree moves even when the call names a child.
  GameObject* root = &object;
  while (root->m_parent) root = root->m_parent;
  Scene& persistent = m_scenes.PersistentScene();
  if (&root->scene() == &persistent) return;
  persistent.AddRoot(root->m_scene->TakeRoot(*root));
}

void Runtime::FlushDestroyed() {
  // OnDisable and OnDestroy may queue more, hence the loop. A child queued along with its parent
  // dies with the parent, and its Ref then reads null and is skipped.
  while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
    auto objects = std::move(m_destroyObjects);
    m_destroyObjects.clear();
    for (auto& ref : objects) {
      if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
    auto components = std::move(m_destroyComponents);
    m_destroyComponents.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      m_coroutines.StopAll(c);
      Deactivate(*c);
      if (c->m_awoken) c->OnDestroy();
      auto& list = c->m_gameObject->m_components;
      std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    }
  }
}

// Runs OnDestroy over the whole tree, children first, without freeing anything itself, so a
// callback can still reach its parent and siblings.
void Runtime::CallOnDestroy(GameObject& object) {
  std::vector<GameObject*> children;
  for (auto& child : object.m_children) children.push_back(child.get());
  for (auto it = children.rbegin(); it != children.rend(); ++it) CallOnDestroy(**it);
  std::vector<Component*> components;
  for (auto& c : object.m_components) components.push_back(c.get());
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    m_coroutines.StopAll(*it);
    if ((*it)->m_awoken) (*it)->OnDestroy();
  }
}

void Runtime::DestroyNow(GameObject& object) {
  Ref<GameObject> alive(&object);
  if (object.m_activeInHierarchy) PropagateActive(object, false);
  // A callback may have destroyed this object through DestroyImmediate, after which the reference
  // must not be touched.
  if (!alive) return;
  CallOnDestroy(object);
  if (!alive) return;
  // Ownership leaves the parent's or scene's list first; the object is deleted when this goes out
  // of scope, with the list already in order.
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object.m_parent) {
    auto& siblings = parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == &object; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
  } else {
    owned = object.m_scene->TakeRoot(object);
  }
}

}  // namespace Quorvel::Engine
