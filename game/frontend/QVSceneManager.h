#pragma once
// Every scene change of the game goes through here. A change that needs work done first goes
// through the loading scene, which runs LoadingAction and then loads NewTargetScene. A
// persistent singleton; main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/core/SingletonMono.h"

namespace Quorvel::Engine {
class AsyncOperation;
class Scene;
}  // namespace Quorvel::Engine

namespace Quorvel {

class QVSceneManager : public SingletonMono<QVSceneManager> {
 public:
  using LoadingActionFn = std::function<void()>;

  // Asked of the engine on every read.
  int CurrentScene() const;
  // The scene that most recently became active: where the player came from, and whether play
  // is on (2), which holds back profile saves.
  int CurrentSceneSave = 0;
  int NewTargetScene = 0;
  // Kept until the next LoadScene, so the loading scene can run it again on a reload.
  const LoadingActionFn& LoadingAction() const { return m_loadingAction; }

  // Replaces the current scene at the end of this frame: with `loadAsync`, by the loading
  // scene, which then runs `loadingAction` and loads `sceneIndex`; otherwise by `sceneIndex`.
  void LoadScene(int sceneIndex, LoadingActionFn loadingAction, bool loadAsync);
  // Loads the scene in the background and switches to it once it is ready and at least
  // `minTimeLoading` seconds have passed. The operation reports progress; empty for an unknown
  // name.
  std::shared_ptr<Engine::AsyncOperation> LoadSceneAsync(const std::string& targetScene,
                                                         float minTimeLoading);
  std::optional<std::string> GetSceneName(int buildIndex) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnActiveSceneChanged(Engine::Scene& scene);
  Engine::Coroutine ReleaseWhenReady(std::shared_ptr<Engine::AsyncOperation> operation,
                                     float minTimeLoading);

  LoadingActionFn m_loadingAction;
  bool m_isListening = false;
};

}  // namespace Quorvel
