#pragma once
// Lets the camera drift sideways after the gun (after all per-frame work), when the remote
// value IsCameraFolow is on. Publishes the camera's x so steering can leave it out.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Tarvona {

class CameraFolow : public Engine::Component {
 public:
  // The camera's world x after its last move; 0 while it never moved.
  static inline float CurrentXCamera = 0;

  Engine::Ref<Engine::GameObject> m_targetPos;     // followed: the gun
  Engine::Ref<Engine::GameObject> m_targetFacing;  // looked at

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override { CurrentXCamera = 0; }

 private:
  Engine::Vector3 m_currentCamPos{0};
  Engine::Vector3 m_originCamRotation{0};
  Engine::Vector3 m_direction{0};
  Engine::Vector3 m_velocity{0};
};

}  // namespace Quorvel::Tarvona
