#pragma once
// The frame loop. Step(dt) runs one frame in a fixed order:
//   1 input   2 dispatch   3 Start   4 Update   5 coroutines, then animation (tweens)
//   6 LateUpdate   7 physics   8 deferred destruction and scene loads   9 render
// Stages 1, 2, 5b, 7 and 9 are systems that other engine libraries attach; the runtime itself
// never reads a clock: time is what the caller passes in. One runtime exists at a time and is
// reached through Runtime::Current(); it must be created on the thread that steps it.

#include <array>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace Quorvel::Engine {

class Component;
class GameObject;
class Scene;

enum class FrameStage { Input, Dispatch, Animation, Physics, Render };

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(float dt) = 0;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();

  void Step(float dt);

  SceneManager& Scenes() { return m_scenes; }
  CoroutineScheduler& Coroutines() { return m_coroutines; }

  // Attaches a system to a stage; systems of one stage run in the order they were added.
  template <class T>
  T& AddSystem(FrameStage stage, std::unique_ptr<T> system) {
    T& ref = *system;
    m_systemsByType[typeid(T)] = system.get();
    m_stages[static_cast<std::size_t>(stage)].push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    auto it = m_systemsByType.find(typeid(T));
    return it == m_systemsByType.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Every component in creation order (destroyed ones removed at the end of each frame).
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // While a build scope is open, Awake and OnEnable of new components wait until it closes, so
  // a scene or template builder can wire fields first. Scopes nest.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  // Destroys now, with OnDisable and OnDestroy; for object pools and teardown, not game code.
  void DestroyImmediate(GameObject& object);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Transform;

  void Register(Component& component);
  void Unregister(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void PropagateActive(GameObject& object, bool active);
  void RunStarts();
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void CallOnDestroy(GameObject& object);
  void Compact();
  bool Building() const { return m_buildDepth > 0; }

  SceneManager m_scenes;
  CoroutineScheduler m_coroutines;
  std::array<std::vector<std::unique_ptr<FrameSystem>>, 5> m_stages;
  std::unordered_map<std::type_index, FrameSystem*> m_systemsByType;
  std::vector<Component*> m_components;
  bool m_needsCompact = false;
  std::vector<Ref<Component>> m_pendingStarts;
  std::vector<Ref<Component>> m_pendingActivation;
  std::vector<Ref<GameObject>> m_destroyObjects;
  std::vector<Ref<Component>> m_destroyComponents;
  int m_buildDepth = 0;
};

template <class T>
std::vector<T*> Runtime::FindObjectsOfType() const {
  std::vector<T*> found;
  for (Component* c : m_components) {
    if (c == nullptr) continue;
    if (auto* t = dynamic_cast<T*>(c); t && c->gameObject().activeInHierarchy()) {
      found.push_back(t);
    }
  }
  return found;
}

}  // namespace Quorvel::Engine
