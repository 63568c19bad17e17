/*
 * Stores object builders by path and turns them into instances. Register fills the shared map,
 * Find looks a template up, and Instantiate creates the object and runs the builder inside a build
 * scope.
 */
#include "engine/core/Template.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Quorvel::Engine {

namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Template>, std::less<>> registry;
  return registry;
}
}  // namespace

const Template& Templates::Register(const std::string& path,
                                    std::function<void(GameObject&)> build) {
  auto& slot = Registry()[path];
  if (!slot) {
    // Created only on the first registration; later ones change the builder in place, so the
    // address stays the same.
    slot = std::make_unique<Template>();
    slot->path = path;
    const auto slash = path.rfind('/');
    slot->name = slash == std::string::npos ? path : path.substr(slash + 1);
  }
  slot->build = std::move(build);
  return *slot;
}

const Template* Templates::Find(std::string_view path) {
  auto& registry = Registry();
  // The std::less<> comparator lets find take the string_view without building a string.
  auto it = registry.find(path);
  return it == registry.end() ? nullptr : it->second.get();
}

GameObject* Instantiate(const Template& prefab, Transform* parent) {
  // Closes on return, so Awake has run by the time the caller gets the object, unless an outer
  // scope is still open.
  Runtime::BuildScope scope;
  GameObject* object = GameObject::Create(prefab.name, parent);
  if (prefab.build) prefab.build(*object);
  return object;
}

GameObject* Instantiate(const Template& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  Runtime::BuildScope scope;
  GameObject* object = GameObject::Create(prefab.name, parent);
  if (prefab.build) prefab.build(*object);
  // Set after the builder, so it overrides any placement made there, and inside the scope, so
  // Awake sees the final position.
  object->transform().SetPositionAndRotation(position, rotation);
  return object;
}

}  // namespace Quorvel::Engine
