/*
 * Moves the camera's x towards a scaled copy of the target's x after the frame's updates, then
 * turns it to the faced object. Start saves the offset and rotation that LateUpdate builds on, and
 * SmoothDamp limits how the gap closes.
 */
#include "game/gameplay/CameraFolow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

namespace {

// A critically damped spring towards `target` that reaches it in about `smoothTime` seconds,
// never faster than `maxSpeed`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // With both limits at 1, a gap of 5 pulls like a gap of 1.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // True when the step passed the target, so the result snaps onto it and the velocity drops to
  // zero.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

}  // namespace

void CameraFolow::Start() {
  if (m_targetPos) m_direction = transform().position() - m_targetPos->transform().position();
  m_originCamRotation = transform().eulerAngles();
}

void CameraFolow::LateUpdate() {
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  if (!remote.IsCameraFolow || !m_targetPos) return;
  Engine::Vector3 position = transform().position();
  m_currentCamPos = position;
  m_currentCamPos.x =
      m_direction.x + m_targetPos->transform().position().x * remote.RatioCameraPosition;

  const float v = (m_currentCamPos.x - position.x) * remote.CameraVelocity;
  // Raises a slow drift to the minimum speed with its sign kept: at a minimum of 0.5, -0.2 becomes
  // -0.5. Values up to 0.01 stay, so a camera nearly in place isn't pushed.
  const bool belowMinimum = std::fabs(v) > 0.01f && std::fabs(v) < remote.CameraMinVelocity;
  m_velocity = {belowMinimum ? std::copysign(remote.CameraMinVelocity, v) : v, 0, 0};

  constexpr float kSmoothTime = 1;
  constexpr float kMaxSpeed = 1;
  position.x = SmoothDamp(position.x, m_currentCamPos.x, m_velocity.x, kSmoothTime, kMaxSpeed,
                          Engine::Time::deltaTime * remote.CameraMoveSpeed);
  transform().SetPosition(position);
  CurrentXCamera = position.x;

  if (m_targetFacing) transform().LookAt(m_targetFacing->transform().position());
  const Engine::Vector3 looked = transform().eulerAngles();
  // Only the yaw of LookAt survives; pitch comes from Start and roll is zero.
  transform().SetEulerAngles({m_originCamRotation.x, looked.y, 0});
}

}  // namespace Quorvel::Tarvona
