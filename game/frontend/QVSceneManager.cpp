/*
 * Starts scene changes and keeps what the loading scene needs to finish them. LoadScene stores the
 * action and the target, which the loading scene reads back when it starts. The engine's
 * scene-change event then updates CurrentSceneSave and the tracked screen name, so a scene change
 * made elsewhere is recorded too.
 */
#include "game/frontend/QVSceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/frontend/SceneID.h"
#include "game/services/TrackingManager.h"

namespace Quorvel {

void QVSceneManager::Awake() {
  // A duplicate stops here and never subscribes, so m_isListening stays false and its OnDestroy
  // removes nothing.
  if (!RegisterSingleton()) return;
  Engine::Runtime::Current().Scenes().activeSceneChanged.Add(this,
                                                             &QVSceneManager::OnActiveSceneChanged);
  m_isListening = true;
}

void QVSceneManager::OnDestroy() {
  // At shutdown the runtime may already be gone, so it is checked before Current() is used.
  if (m_isListening && Engine::Runtime::Exists()) {
    Engine::Runtime::Current().Scenes().activeSceneChanged.Remove(
        this, &QVSceneManager::OnActiveSceneChanged);
  }
}

int QVSceneManager::CurrentScene() const {
  return Engine::Runtime::Current().Scenes().GetActiveScene().buildIndex();
}

void QVSceneManager::LoadScene(int sceneIndex, LoadingActionFn loadingAction, bool loadAsync) {
  CurrentSceneSave = CurrentScene();
  m_loadingAction = std::move(loadingAction);
  auto& scenes = Engine::Runtime::Current().Scenes();
  if (loadAsync) {
    // Set only on this path; a direct load keeps the earlier target, which the loading screen's
    // reload relies on.
    NewTargetScene = sceneIndex;
    scenes.LoadScene(static_cast<int>(SceneID::LoadingScene));
  } else {
    scenes.LoadScene(sceneIndex);
  }
}

std::shared_ptr<Engine::AsyncOperation> QVSceneManager::LoadSceneAsync(
    const std::string& targetScene, float minTimeLoading) {
  auto operation = Engine::Runtime::Current().Scenes().LoadSceneAsync(targetScene);
  operation->allowSceneActivation = false;
  StartCoroutine(ReleaseWhenReady(operation, minTimeLoading));
  return operation;
}

Engine::Coroutine QVSceneManager::ReleaseWhenReady(
    std::shared_ptr<Engine::AsyncOperation> operation, float minTimeLoading) {
  const double begun = Engine::Time::time;
  // Both conditions must hold: a load that is ready after 1 second with a minimum of 3 still waits
  // 2 more.
  while (operation->progress() < 0.9f || Engine::Time::time - begun < minTimeLoading) {
    co_await Engine::NextFrame();
  }
  operation->allowSceneActivation = true;
}

std::optional<std::string> QVSceneManager::GetSceneName(int buildIndex) const {
  return Engine::Runtime::Current().Scenes().GetSceneName(buildIndex);
}

void QVSceneManager::OnActiveSceneChanged(Engine::Scene& scene) {
  TrackingManager::Instance()->SetCurrentScreen(scene.name());
  CurrentSceneSave = scene.buildIndex();
}

}  // namespace Quorvel
