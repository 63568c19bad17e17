#pragma once
// Every scene change of the game goes through here. A change that needs work done first goes
// through the loading scene, which runs LoadingAction and then loads NewTargetScene.

#include <functional>

#include "game/core/SingletonMono.h"

namespace Quorvel {

class QVSceneManager : public SingletonMono<QVSceneManager> {
 public:
  using LoadingActionFn = std::function<void()>;

  int CurrentScene() const;
  int CurrentSceneSave = 0;
  int NewTargetScene = 0;
  const LoadingActionFn& LoadingAction() const { return m_loadingAction; }

  void LoadScene(int sceneIndex, LoadingActionFn loadingAction, bool loadAsync);

 private:
  LoadingActionFn m_loadingAction;
};

}  // namespace Quorvel
