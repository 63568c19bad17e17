#pragma once
// A loaded scene: a name, a build index and the root objects it owns.

#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return m_name; }
  // -1 for scenes that are not in the build (the persistent scene, a test scene).
  int buildIndex() const { return m_buildIndex; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return m_roots; }
  GameObject* Find(const std::string& name) const;  // a root object by name

 private:
  friend class GameObject;
  friend class Transform;
  friend class Runtime;
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);
  void AddRoot(std::unique_ptr<GameObject> object);

  std::string m_name;
  int m_buildIndex;
  std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace Quorvel::Engine
