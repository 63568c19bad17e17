#pragma once
// The loading scene's driver. It starts the pending loading action (a song's audio and chart),
// waits for it to report success, then loads the target scene in the background and switches
// to it once the load is ready; the first loading screen of the process stays up at least two
// seconds after its scene load begins. A failed action shows the failure group (Reload, Back,
// Cancel download) and the scene keeps waiting. The bar and the "%" text show the download
// while the action runs and the scene load after it.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class GameObject;
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class LoadingSceneController : public Engine::Component {
 public:
  static constexpr const char* PERCENT_STRING = "%";
  static inline float MIN_TIME_LOADING = 0;
  // Process-wide: false until the first loading screen has started (tests reset it).
  static inline bool m_isFirstTimeLoading = false;

  // Set in the scene.
  Engine::Ref<Engine::GameObject> m_objLoading;
  Engine::Ref<Engine::Image> m_imgLoadingPercent;
  Engine::Ref<Engine::Text> m_txtLoadingPercent;
  Engine::Ref<Engine::GameObject> m_objLoadingFailed;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnButtonReload();
  void OnButtonBack();
  void OnButtonCancelDownload();

  float TimeLoading() const { return m_timeLoading; }
  bool IsLoadingDone() const { return m_isLoadingDone; }

 private:
  Engine::Coroutine LoadSequence();
  void OnLoadSongSuccess(const std::any&);
  void OnLoadSongFailed(const std::any&);
  bool IsActionSettled() const { return !m_isWaitLoadingAction || m_isLoadingDone; }

  float m_timeLoading = 0;
  bool m_isWaitLoadingAction = false;
  bool m_isLoadingDone = false;
  bool m_isShowDownloadPercent = false;
  float m_loadingScenePercent = 0;
};

}  // namespace Quorvel
