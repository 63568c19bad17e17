/*
 * Smooths a value or a vector towards a goal and builds look rotations. Both SmoothDamp versions
 * follow the same steps: limit the distance chased, apply the damped spring, then stop at the
 * target if the step went past it. The caller must keep the velocity between calls.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine::Math {

namespace {
// Approximates e to the power -x by a polynomial: x = 1 gives 1 / 2.715, about 0.368.
float DampFactor(float omega, float dt) {
  const float x = omega * dt;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float damp = DampFactor(omega, dt);
  const float maxChange = maxSpeed * smoothTime;
  // With maxSpeed 10 and smoothTime 0.5 the limit is 5, so going from 0 to 20 chases 5 in this
  // step.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * damp;
  float output = goal + (change + temp) * damp;
  // Compares with the real target, not the limited goal. Clearing the velocity keeps the next call
  // from carrying on past it.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float damp = DampFactor(omega, dt);
  const float maxChange = maxSpeed * smoothTime;
  Vector3 change = current - target;
  const float length = glm::length(change);
  if (length > maxChange) change *= maxChange / length;
  const Vector3 goal = current - change;
  const Vector3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * damp;
  Vector3 output = goal + (change + temp) * damp;
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = Vector3(0);
  }
  return output;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::length(forward) < 1e-6f) return Identity();
  const Vector3 f = glm::normalize(forward);
  Vector3 u = up;
  // With the default up, looking straight up or down leaves no sideways direction to build from,
  // so z takes its place.
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) u = Vector3(0, 0, 1);
  return glm::quatLookAtLH(f, u);
}

}  // namespace Quorvel::Engine::Math
