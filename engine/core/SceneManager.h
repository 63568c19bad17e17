#pragma once
// Scenes by build index, built in code by a registered builder (what a scene editor would hold).
// A load replaces the active scene at the end of the frame that asked for it: the old scene's
// objects are deactivated and destroyed, except those moved to the persistent scene.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Quorvel::Engine {

class Scene;
class Runtime;

using SceneBuilder = std::function<void(Scene&)>;

// A background load. Progress rises to 0.9 over the frames after the request; the scene is then
// switched in once allowSceneActivation is true, which sets progress 1 and isDone.
class AsyncOperation {
 public:
  float progress() const { return m_progress; }
  bool isDone() const { return m_done; }
  bool allowSceneActivation = true;
  int priority = 0;  // kept for callers that set it; loads here are not competing
  Delegate<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  int m_buildIndex = -1;
  float m_progress = 0;
  bool m_done = false;
};

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  void Register(int buildIndex, std::string name, SceneBuilder builder);
  int sceneCountInBuildSettings() const;
  std::optional<std::string> GetSceneName(int buildIndex) const;
  std::optional<int> GetBuildIndex(const std::string& name) const;

  // Replaces the active scene in this frame's load step. Unknown indices are logged and ignored.
  void LoadScene(int buildIndex);
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  Scene& GetActiveScene() const { return *m_active; }
  Scene& PersistentScene() const { return *m_persistent; }
  // The active scene first, then the persistent one.
  std::vector<Scene*> LoadedScenes() const;

  Delegate<Scene&> activeSceneChanged;  // the new active scene
  Delegate<Scene&> sceneLoaded;                 // after Awake and OnEnable of the new scene

  // The frame's load step, run by the runtime.
  void ProcessLoads();
  // Destroys every object of every scene; the runtime's teardown.
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  const Entry* Find(int buildIndex) const;
  void Switch(int buildIndex);
  void DestroyScene(std::unique_ptr<Scene>& scene);

  Runtime& m_runtime;
  std::vector<std::optional<Entry>> m_entries;
  std::unique_ptr<Scene> m_activeOwner;
  Scene* m_active = nullptr;
  std::unique_ptr<Scene> m_persistent;
  std::optional<int> m_pendingLoad;
  std::vector<std::shared_ptr<AsyncOperation>> m_asyncLoads;
};

}  // namespace Quorvel::Engine
