/*
 * Creates objects inside a scene, attaches components and passes changes of the active state to
 * the runtime. A new object is first handed to its scene as a root and only then moved under a
 * parent, so it has an owner throughout.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Quorvel::Engine {

GameObject::GameObject(std::string objectName, Scene& scene)
    : name(std::move(objectName)), m_transform(*this), m_scene(&scene) {}

GameObject::~GameObject() {
  // Children first, then components, mirroring creation.
  m_children.clear();
  while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : Runtime::Current().Scenes().GetActiveScene();
  GameObject* object = Create(std::move(name), scene);
  if (parent) object->m_transform.SetParent(parent, false);
  return object;
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
  GameObject* raw = object.get();
  scene.AddRoot(std::move(object));
  return raw;
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  const bool nowActive = active && ParentActive();
  // Switching on a child of an inactive parent changes only its own flag; its effective state
  // stays false and nothing is propagated.
  if (nowActive != m_activeInHierarchy) Runtime::Current().PropagateActive(*this, nowActive);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->m_gameObject = this;
  Runtime& runtime = Runtime::Current();
  runtime.Register(*raw);
  // Stored before activation, so that a component's Awake can already find it through
  // GetComponent.
  m_components.push_back(std::move(component));
  if (m_activeInHierarchy) {
    if (runtime.Building()) {
      runtime.m_pendingActivation.emplace_back(raw);
    } else {
      runtime.Activate(*raw);
    }
  }
  return raw;
}

void GameObject::SetSceneRecursive(Scene& scene) {
  m_scene = &scene;
  for (auto& child : m_children) child->SetSceneRecursive(scene);
}

}  // namespace Quorvel::Engine
