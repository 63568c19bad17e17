#pragma once
// The everyday scene operations as free functions, for use inside components.
// All of them need a live Runtime; null arguments are ignored.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace Quorvel::Engine {

// Destruction is deferred to the end of the frame; until then the object stays usable.
inline void Destroy(GameObject* object) {
  if (object) Runtime::Current().Destroy(*object);
}
inline void Destroy(Component* component) {
  if (component) Runtime::Current().Destroy(*component);
}
// Moves the object's root to the persistent scene, which scene loads leave alone.
inline void DontDestroyOnLoad(GameObject* object) {
  if (object) Runtime::Current().DontDestroyOnLoad(*object);
}

// Components of type T on objects active in the hierarchy of any loaded scene, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType() {
  return Runtime::Current().FindObjectsOfType<T>();
}
template <class T>
T* FindObjectOfType() {
  auto found = FindObjectsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace Quorvel::Engine
