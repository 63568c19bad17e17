#pragma once
// Turns one finger's sideways travel into the gun's: the travel in world space (at depth 3 in
// front of the camera) times a speed factor that starts high when a stroke begins or reverses
// and settles stroke by stroke, kept inside a band a little wider than the road. The first
// touch starts play; while play is halted a tap resumes it; in the first-game tutorial lifting
// the finger halts play. Reads the touches of Engine::Input. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace Quorvel::Engine {
class Camera;
class Collider;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class BoxSpawnerController;
class MainGameController;
class MainItemEffect;

class PlayerController : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<BoxSpawnerController> MainBoxSPawnerController;
  Engine::Ref<Engine::Camera> m_mainCamera;
  Engine::Ref<Engine::Collider> m_playerCollider;  // enabled at the first touch
  Engine::Ref<MainGameController> m_gameController;
  Engine::Ref<MainItemEffect> m_mainItemEffect;

  void Start() override;
  void Update() override;

  // The factor a steering step with this finger travel (previous x minus current x) would use.
  float NextSpeedFactor(float alphaPosCursor) const;
  // The finger's world x for a screen point, relative to a following camera.
  float FingerWorldX(Engine::Vector2 screen) const;
  bool IsStrokeInProgress() const { return m_setted; }

 private:
  void StartStroke();
  void SteeringStep(float fingerX);
  void AutoPlayStep();
  void MoveGunTo(float x);

  float m_currentSpeed = 0;
  float m_playerSpeed = 4.1f;
  bool m_isUseAccerationSpeed = true;
  float m_speedMax = 6;
  float m_acceleratonStep = 0.5f;
  float m_lastPosCursor = 0;
  float m_alphaPosCursor = 0;
  float m_lastAlphaPosCursor = 0;
  Engine::Vector3 m_cursorPos{0, 0, 0};
  Engine::Vector3 m_nextBoxPos{0, 0, 0};
  bool m_setted = false;  // a stroke is in progress
  Engine::Touch m_touch;
};

}  // namespace Quorvel::Tarvona
