/*
 * Keeps a scene's root objects and passes on their ownership: TakeRoot hands one out and AddRoot
 * takes it in, which is how Runtime moves a tree between scenes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Quorvel::Engine {

// Defined where GameObject is a complete type, which deleting the roots requires.
Scene::~Scene() = default;

GameObject* Scene::Find(const std::string& name) const {
  for (const auto& root : m_roots) {
    if (root->name == name) return root.get();
  }
  return nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
  auto it = std::find_if(m_roots.begin(), m_roots.end(),
                         [&](const auto& r) { return r.get() == &object; });
  if (it == m_roots.end()) return nullptr;
  // Moved out before the erase, which would otherwise delete the object.
  auto owned = std::move(*it);
  m_roots.erase(it);
  return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
  object->SetSceneRecursive(*this);
  m_roots.push_back(std::move(object));
}

}  // namespace Quorvel::Engine
