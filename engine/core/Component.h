#pragma once
// A behaviour attached to a GameObject. The runtime calls, in this contract:
//   Awake      once, when the object is first active in the hierarchy (for a scene or template
//              build, after the whole build has run, so fields set by the builder are in place)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the first Update, in the frame's start step
//   Update     each frame while active and enabled; LateUpdate after all Updates and coroutines
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when its object or the component is destroyed (only if Awake ran)
//   OnTrigger* contacts of the physics layer, in the frame's physics step

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  CoroutineId StartCoroutine(Coroutine coroutine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* m_gameObject = nullptr;
  std::size_t m_registryIndex = 0;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool m_started = false;
  bool m_startQueued = false;
  bool m_destroyQueued = false;
};

}  // namespace Quorvel::Engine

#include "engine/core/GameObject.h"

namespace Quorvel::Engine {
template <class T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}
}  // namespace Quorvel::Engine
