/*
 * Keeps scene builders by build index and swaps the active scene. The load calls only record a
 * request; ProcessLoads, run once per Step, carries it out through Switch, which destroys the old
 * scene's objects, runs the builder and then fires the events. The persistent scene is left alone
 * until UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Quorvel::Engine {

// An empty scene with index -1 is active from the start, so GetActiveScene() has something to
// return before the first load.
SceneManager::SceneManager(Runtime& runtime)
    : m_runtime(runtime),
      m_activeOwner(std::make_unique<Scene>("Untitled", -1)),
      m_active(m_activeOwner.get()),
      m_persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  if (buildIndex < 0) return;
  if (static_cast<std::size_t>(buildIndex) >= m_entries.size()) {
    // Indices may be registered in any order: starting with 3 leaves 0 to 2 empty, and the count
    // is 4.
    m_entries.resize(static_cast<std::size_t>(buildIndex) + 1);
  }
  m_entries[static_cast<std::size_t>(buildIndex)] = Entry{std::move(name), std::move(builder)};
}

int SceneManager::sceneCountInBuildSettings() const { return static_cast<int>(m_entries.size()); }

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m_entries.size())) return nullptr;
  const auto& e = m_entries[static_cast<std::size_t>(buildIndex)];
  return e ? &*e : nullptr;
}

std::optional<std::string> SceneManager::GetSceneName(int buildIndex) const {
  const Entry* e = Find(buildIndex);
  if (!e) return std::nullopt;
  return e->name;
}

std::optional<int> SceneManager::GetBuildIndex(const std::string& name) const {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    // If two scenes share a name, the lowest index wins.
    if (m_entries[i] && m_entries[i]->name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

void SceneManager::LoadScene(int buildIndex) {
  if (!Find(buildIndex)) {
    Log::Error("SceneManager::LoadScene: no scene has build index " + std::to_string(buildIndex));
    return;
  }
  // A later request in the same frame overwrites this one.
  m_pendingLoad = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  if (auto index = GetBuildIndex(name)) {
    LoadScene(*index);
  } else {
    Log::Error("SceneManager::LoadScene: no scene is named '" + name + "'");
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->m_buildIndex = buildIndex;
  if (!Find(buildIndex)) {
    Log::Error("SceneManager::LoadSceneAsync: no scene has build index " +
               std::to_string(buildIndex));
    return op;
  }
  m_asyncLoads.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (auto index = GetBuildIndex(name)) return LoadSceneAsync(*index);
  Log::Error("SceneManager::LoadSceneAsync: no scene is named '" + name + "'");
  return std::make_shared<AsyncOperation>();
}

std::vector<Scene*> SceneManager::LoadedScenes() const { return {m_active, m_persistent.get()}; }

void SceneManager::ProcessLoads() {
  if (m_pendingLoad) {
    const int index = *m_pendingLoad;
    // Reset before Switch, so a LoadScene made by the builder or an event handler is kept for the
    // next frame.
    m_pendingLoad.reset();
    Switch(index);
  }
  // Progress goes 0, 0.45, 0.9, so a load can switch in at its second step at the earliest.
  for (auto& op : m_asyncLoads) op->m_progress = std::min(0.9f, op->m_progress + 0.45f);
  if (!m_asyncLoads.empty()) {
    // At most one background load switches in per step, and a front entry with
    // allowSceneActivation off holds back those behind it. The copied pointer keeps the operation
    // alive after it leaves the list, which must happen before Switch because handlers may add
    // loads.
    auto front = m_asyncLoads.front();
    if (front->m_progress >= 0.9f && front->allowSceneActivation) {
      m_asyncLoads.erase(m_asyncLoads.begin());
      Switch(front->m_buildIndex);
      front->m_progress = 1;
      front->m_done = true;
      front->completed.Invoke(*front);
    }
  }
}

void SceneManager::DestroyScene(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  // Destroying a root takes it out of the list being read, and its callbacks may destroy others,
  // so weak handles are gathered first.
  std::vector<Ref<GameObject>> roots;
  for (auto& r : scene->rootObjects()) roots.emplace_back(r.get());
  for (auto& r : roots) {
    if (GameObject* o = r.Get()) m_runtime.DestroyImmediate(*o);
  }
}

void SceneManager::Switch(int buildIndex) {
  const Entry* entry = Find(buildIndex);
  if (!entry) return;
  // The old scene is still the active one while its objects run OnDisable and OnDestroy.
  DestroyScene(m_activeOwner);
  m_activeOwner = std::make_unique<Scene>(entry->name, buildIndex);
  m_active = m_activeOwner.get();
  {
    // The scope closes before the events fire, so handlers find the new objects already awake.
    Runtime::BuildScope scope;
    entry->builder(*m_active);
  }
  activeSceneChanged.Invoke(*m_active);
  sceneLoaded.Invoke(*m_active);
}

void SceneManager::UnloadAll() {
  DestroyScene(m_activeOwner);
  DestroyScene(m_persistent);
}

}  // namespace Quorvel::Engine
