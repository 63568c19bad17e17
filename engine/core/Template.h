#pragma once
// Templates (prefabs): C++ builders registered under a resource path such as
// "Prefabs/UI_PopUp_Account_Sync". Instantiating one creates an object named after the last
// segment of the path and lets the builder fill it; Awake runs once the builder has finished.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

class GameObject;
class Transform;

struct Template {
  std::string path;
  std::string name;  // the last segment of path: what object pools call the item
  std::function<void(GameObject&)> build;
};

class Templates {
 public:
  // Registering a path again replaces its builder; references to the template stay valid.
  static const Template& Register(const std::string& path, std::function<void(GameObject&)> build);
  static const Template* Find(std::string_view path);
};

// Creates an instance under `parent` (or as a root of the active scene), local values at rest.
GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Template& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace Quorvel::Engine
