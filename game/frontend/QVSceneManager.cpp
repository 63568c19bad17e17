#include "game/frontend/QVSceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/frontend/SceneID.h"

namespace Quorvel {

int QVSceneManager::CurrentScene() const {
  return Engine::Runtime::Current().Scenes().GetActiveScene().buildIndex();
}

void QVSceneManager::LoadScene(int sceneIndex, LoadingActionFn loadingAction, bool loadAsync) {
  CurrentSceneSave = CurrentScene();
  m_loadingAction = std::move(loadingAction);
  auto& scenes = Engine::Runtime::Current().Scenes();
  if (loadAsync) {
    NewTargetScene = sceneIndex;
    scenes.LoadScene(static_cast<int>(SceneID::LoadingScene));
  } else {
    scenes.LoadScene(sceneIndex);
  }
}

}  // namespace Quorvel
