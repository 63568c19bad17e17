/*
 * Runs the pending loading action, then loads the target scene and holds its activation until
 * everything is ready. Start subscribes to the two song events and starts the action, the event
 * handlers record the outcome, and LoadSequence checks it once a frame. Update only draws the
 * progress that these steps leave behind. After a failure the sequence keeps waiting until the
 * player leaves or reloads.
 */
#include "game/frontend/LoadingSceneController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/QVEventID.h"
#include "game/frontend/HomeRoute.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/StorageManager.h"

namespace Quorvel {

namespace {

// The engine's background-load priorities.
constexpr int kPriorityNormal = 2;
constexpr int kPriorityLow = 0;
// The first loading screen of a process counts up from here to MIN_TIME_LOADING.
constexpr float kFirstLoadingHold = -2;

}  // namespace

void LoadingSceneController::Start() {
  // The flag is still false on the first loading screen, which therefore starts at -2 and needs
  // two seconds to reach a minimum of 0.
  m_timeLoading = m_isFirstTimeLoading ? 0 : kFirstLoadingHold;
  m_isFirstTimeLoading = true;
  // The listeners and the wait flag are set before the action runs, because an action that reports
  // at once would otherwise go unheard and LoadSequence would wait for ever. Without an action the
  // sequence goes straight to the scene load.
  if (const auto& action = QVSceneManager::Instance()->LoadingAction()) {
    RegisterListener(this, QVEventID::LoadSongFailed, &LoadingSceneController::OnLoadSongFailed);
    RegisterListener(this, QVEventID::LoadSongSuccess, &LoadingSceneController::OnLoadSongSuccess);
    m_isShowDownloadPercent = true;
    m_isWaitLoadingAction = true;
    action();
  }
  StartCoroutine(LoadSequence());
}

Engine::Coroutine LoadingSceneController::LoadSequence() {
  while (!IsActionSettled()) co_await Engine::NextFrame();
  auto operation =
      Engine::Runtime::Current().Scenes().LoadSceneAsync(QVSceneManager::Instance()->NewTargetScene);
  operation->allowSceneActivation = false;
  operation->priority = kPriorityNormal;
  while (!operation->isDone()) {
    // Counting starts only here, so time spent on the action doesn't shorten the first screen's
    // hold.
    m_timeLoading += Engine::Time::deltaTime;
    m_loadingScenePercent = operation->progress();
    // The action is checked again because a failure reported during the scene load clears
    // m_isLoadingDone and must hold the switch back.
    if (m_loadingScenePercent >= 0.9f && m_timeLoading >= MIN_TIME_LOADING && IsActionSettled()) {
      operation->priority = kPriorityLow;
      operation->allowSceneActivation = true;
    }
    co_await Engine::NextFrame();
  }
}

void LoadingSceneController::Update() {
  // A finished song load has nothing left to download: the bar moves on to the scene load.
  const bool download = m_isShowDownloadPercent && !m_isLoadingDone;
  const float progress =
      download ? SoundManager::Instance()->CurrentDownloadProcess : m_loadingScenePercent;
  if (Engine::Image* bar = m_imgLoadingPercent.Get()) bar->fillAmount = progress;
  if (Engine::Text* text = m_txtLoadingPercent.Get()) {
    // The cast drops the fraction, so 0.578 reads as 57%.
    text->text = std::to_string(static_cast<int>(progress * 100)) + PERCENT_STRING;
  }
}

void LoadingSceneController::OnDisable() {
  // The wait flag is set only together with the listeners, so it also tells whether there are any
  // to remove.
  if (!m_isWaitLoadingAction) return;
  RemoveListener(this, QVEventID::LoadSongFailed, &LoadingSceneController::OnLoadSongFailed);
  RemoveListener(this, QVEventID::LoadSongSuccess, &LoadingSceneController::OnLoadSongSuccess);
}

void LoadingSceneController::OnLoadSongSuccess(const std::any&) { m_isLoadingDone = true; }

void LoadingSceneController::OnLoadSongFailed(const std::any&) {
  m_isLoadingDone = false;
  if (Engine::GameObject* loading = m_objLoading.Get()) loading->SetActive(false);
  if (Engine::GameObject* failed = m_objLoadingFailed.Get()) failed->SetActive(true);
}

void LoadingSceneController::OnButtonReload() {
  SoundManager::Instance()->PlayButtonSound();
  QVSceneManager* scenes = QVSceneManager::Instance();
  // Opens the loading scene directly, which leaves NewTargetScene as it was; with loadAsync true
  // the loading scene would become its own target. The action is passed back in because LoadScene
  // replaces the stored one.
  scenes->LoadScene(static_cast<int>(SceneID::LoadingScene), scenes->LoadingAction(), false);
}

void LoadingSceneController::OnButtonBack() {
  SoundManager::Instance()->PlayButtonSound();
  GoHome();
}

void LoadingSceneController::OnButtonCancelDownload() {
  SoundManager::Instance()->PlayButtonSound();
  StorageManager::Instance()->CancelDownloadFile();
}

}  // namespace Quorvel
