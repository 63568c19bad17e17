/*
 * Declares the scene object and defines its component templates. Those need the complete Component
 * type, while Component.h needs this class in turn, so each header includes the other below its
 * own class. Searches walk the owned lists by dynamic_cast and hand out plain pointers, which stay
 * valid only as long as the component does.
 */
#pragma once
// A scene object: a name, a layer, an active flag, a Transform, components and children.
// The scene owns root objects; an object owns its components and its children.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quorvel::Engine {

class Component;
class Scene;

class GameObject : public Object {
 public:
  // Creates an active object in the active scene, or under `parent` (local values kept).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Creates a root object in the given scene.
  static GameObject* Create(std::string name, Scene& scene);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  int layer() const { return m_layer; }
  // Affects this object alone; children keep their own layers.
  void SetLayer(int layer) { m_layer = layer; }

  // The object's own switch, which may be on while an inactive ancestor keeps the object inactive.
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }
  Scene& scene() const { return *m_scene; }
  GameObject* parent() const { return m_parent; }
  // A live view of the list, not a copy: adding or removing children while looping over it can
  // invalidate the iteration.
  const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Runtime;
  GameObject(std::string name, Scene& scene);

  Component* Attach(std::unique_ptr<Component> component);
  void SetSceneRecursive(Scene& scene);
  // A root counts as having an active parent, so its own flag alone decides.
  bool ParentActive() const { return m_parent == nullptr || m_parent->m_activeInHierarchy; }
  template <class T, class F>
  void VisitComponents(bool includeInactive, F&& f) const;

  Transform m_transform;
  // Not owned; SetSceneRecursive gives a whole subtree the same scene.
  Scene* m_scene;
  GameObject* m_parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  int m_layer = 0;
  bool m_activeSelf = true;
  // Cached result of the own flag and the parent's state. SetActive compares against it and leaves
  // the update to the runtime, so it must be kept in step down the whole subtree.
  bool m_activeInHierarchy = true;
  bool m_destroyQueued = false;
};

}  // namespace Quorvel::Engine

#include "engine/core/Component.h"

namespace Quorvel::Engine {

// The constructor of T runs before Attach sets the owning object, so it must not call gameObject()
// or transform(); such work belongs in Awake. On an active object outside a build, the component
// is activated before this returns.
template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

// Returns the first match in order of attachment, or null. A base class matches too, and disabled
// components are not skipped.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : m_components) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : m_components) {
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T, class F>
void GameObject::VisitComponents(bool includeInactive, F&& f) const {
  // The whole branch can be skipped, since nothing below an inactive object is active.
  if (!includeInactive && !m_activeInHierarchy) return;
  for (const auto& c : m_components) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      // A false result ends the visit of this object and its descendants only; the caller's loop
      // still goes on to the siblings.
      if (!f(t)) return;
    }
  }
  for (const auto& child : m_children) child->VisitComponents<T>(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitComponents<T>(includeInactive, [&](T* t) {
    // Keeps the first match when the walk reaches a sibling branch after one was found: with
    // matches in children A and B, B's is ignored.
    if (!found) found = t;
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitComponents<T>(includeInactive, [&](T* t) {
    found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts with this object itself and does not check the active state on the way up.
  for (const GameObject* o = this; o != nullptr; o = o->m_parent) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace Quorvel::Engine
