/*
 * Steers the gun from finger input and posts the events that start, halt and resume play. Update
 * first lets a new touch open a stroke, then handles a tap after game over, and steers only while
 * the state is Playing. A stroke keeps the last finger position and the last travel, from which
 * the next step gets its distance and its speed factor. In debug auto-play, with no finger down,
 * the gun follows the notes on the road instead.
 */
#include "game/gameplay/PlayerController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/MainGameState.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/QVGameConfig.h"
#include "game/gameplay/CameraFolow.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

namespace {
constexpr float kFingerDepth = 3;  // the finger is read at this depth in front of the camera
using GameState = MainGameState::GameState;
GameState State() { return MainGameState::MainGamePlayState; }
}  // namespace

// The speed settings are copied once here, so later changes to the remote data do not reach them;
// the band's extra range is read afresh at each steering step.
void PlayerController::Start() {
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  m_playerSpeed = remote.PlayerSpeed;
  m_isUseAccerationSpeed = remote.UseAcceleration;
  m_speedMax = remote.PlayerSpeedMax;
  m_acceleratonStep = remote.AcceleratonStep;
  m_currentSpeed = m_playerSpeed;
  if (VessiqConfig::IsTutorialForTheFirstTime && m_mainItemEffect)
    m_mainItemEffect->EnableHandTutorial();
}

// Taking off the camera's own sideways offset keeps a following camera from counting as finger
// travel. Without a camera the result is 0 for any point, so no travel is seen.
float PlayerController::FingerWorldX(Engine::Vector2 screen) const {
  const Engine::Camera* camera = m_mainCamera.Get();
  if (!camera) return 0;
  return camera->ScreenToWorldPoint(screen.x, screen.y, kFingerDepth).x -
         CameraFolow::CurrentXCamera;
}

void PlayerController::Update() {
  const bool tutorial = VessiqConfig::IsTutorialForTheFirstTime;
  if (State() != GameState::GameOver && Engine::Input::touchCount() > 0) {
    m_touch = Engine::Input::GetTouch(0);
    if (!m_setted) {
      // The touch point becomes the stroke's reference before any step is made, so the gun does
      // not jump to the finger.
      m_lastPosCursor = FingerWorldX(m_touch.position);
      StartStroke();
    }
  }
  if (State() == GameState::GameOver && Engine::Input::GetPrimaryPressDown()) {
    PostEvent(EventInGameConfig::OnGameContinue);
    if (tutorial && m_mainItemEffect) m_mainItemEffect->DisableHandTutorial();
  }
  // The state is read again rather than kept from above, so a change caused by the events just
  // posted counts in this same frame.
  if (State() != GameState::Playing) return;
  if (Engine::Input::touchCount() == 0) {
    if (tutorial) {
      if (m_mainItemEffect) m_mainItemEffect->EnableHandTutorial();
      if (State() == GameState::Playing) {
        PostEvent(EventInGameConfig::OnGamePause);
        PostEvent(EventInGameConfig::SetStateContinue);
      }
    }
    m_setted = false;
  } else if (m_setted) {
    m_touch = Engine::Input::GetTouch(0);
    // A resting finger must not make a step: a travel of 0 would be stored as the last travel, and
    // the next move would start again at the top speed.
    if (m_touch.phase == Engine::TouchPhase::Moved) {
      SteeringStep(FingerWorldX(m_touch.position));
    }
  }
  const QVGameConfig* config = QVGameConfig::Instance();
  if (config->IsDebugMode && config->DebugConfig.IsAutoPlay && Engine::Input::touchCount() == 0 &&
      !Engine::Input::GetPrimaryPressDown()) {
    AutoPlayStep();
  }
}

void PlayerController::StartStroke() {
  if (VessiqConfig::IsTutorialForTheFirstTime && m_mainItemEffect)
    m_mainItemEffect->DisableHandTutorial();
  m_setted = true;
  PostEvent(EventInGameConfig::StartGame);
  if (m_playerCollider) m_playerCollider->SetEnabled(true);
  // Zero marks a stroke without travel yet, which makes NextSpeedFactor answer with m_speedMax for
  // the first step.
  m_lastAlphaPosCursor = 0;
}

// With a top speed of 6, a step of 0.5 and a base of 4.1, steps in one direction use 6, 5.5, 5,
// 4.5 and then 4.1. A change of sign in the travel returns to 6. It changes no state, so
// ScriptedPlayer can ask for the factor before it moves the finger.
float PlayerController::NextSpeedFactor(float alphaPosCursor) const {
  if (!m_isUseAccerationSpeed) return m_playerSpeed;
  if (m_lastAlphaPosCursor == 0 || m_lastAlphaPosCursor * alphaPosCursor < 0) return m_speedMax;
  return std::max(m_currentSpeed - m_acceleratonStep, m_playerSpeed);
}

void PlayerController::SteeringStep(float fingerX) {
  m_cursorPos = transform().position();
  m_alphaPosCursor = m_lastPosCursor - fingerX;
  // Must run before the last travel is overwritten below, as the reversal test compares the two.
  m_currentSpeed = NextSpeedFactor(m_alphaPosCursor);
  m_lastPosCursor = fingerX;
  m_lastAlphaPosCursor = m_alphaPosCursor;

  const float range = GameManager::Instance()->RemoteConfigData().RangeAddToPlayerPos;
  const float low = VessiqConfig::LeftPosLimit - range;
  const float high = VessiqConfig::RightPosLimit + range;
  auto inside = [&](float x) { return x > low && x < high; };
  const float step = m_alphaPosCursor * m_currentSpeed;
  // The travel is previous minus current, so it is subtracted: a finger going right by 0.1 at
  // factor 6 gives a step of -0.6 and moves the gun right by 0.6.
  const float full = m_cursorPos.x - step;
  if (inside(full)) {
    // A step that would leave the band is tried again at a quarter of its length, and dropped if
    // that leaves it too. At x 1.9 with a high limit of 2, a move of 0.3 to 2.2 fails, but the
    // quarter lands on 1.975.
    MoveGunTo(full);
  } else if (const float quarter = full + 0.75f * step; inside(quarter)) {
    MoveGunTo(quarter);
  }
}

void PlayerController::MoveGunTo(float x) {
  m_cursorPos.x = x;
  transform().SetPosition(m_cursorPos);
}

// Takes the first matching child at or ahead of the gun, in child order and not by distance, so it
// relies on the road listing its notes from near to far.
void PlayerController::AutoPlayStep() {
  m_cursorPos = transform().position();
  m_nextBoxPos = {0, 0, 0};
  if (BoxSpawnerController* controller = MainBoxSPawnerController.Get()) {
    if (Engine::GameObject* road = controller->ParentRoad.Get()) {
      for (const auto& child : road->children()) {
        const int layer = child->layer();
        const Engine::Vector3 position = child->transform().position();
        if (position.z >= m_cursorPos.z && (layer == GameLayerConfig::Layer_Main_Box ||
                                            layer == GameLayerConfig::Layer_Gun_Machine_Box)) {
          m_nextBoxPos = position;
          break;
        }
      }
    }
  }
  // Within 3 units the x is set to the note's at once, which leaves the Lerp nothing to do;
  // farther off the gun covers a tenth of the gap per frame.
  if (m_nextBoxPos.z - m_cursorPos.z < 3) m_cursorPos.x = m_nextBoxPos.x;
  MoveGunTo(Engine::Math::Lerp(m_cursorPos.x, m_nextBoxPos.x, 0.1f));
}

}  // namespace Quorvel::Tarvona
