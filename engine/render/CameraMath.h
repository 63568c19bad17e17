#pragma once
// Helpers for a camera that follows a target: critically damped smoothing towards a moving
// goal, and the rotation that looks along a direction.

#include "engine/core/Math.h"

namespace Quorvel::Engine::Math {

// Moves `current` towards `target` like a critically damped spring that reaches it in about
// `smoothTime` seconds, never faster than `maxSpeed` units per second, and never past it.
// `velocity` carries the motion between calls; dt of 0 leaves everything unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float dt);

// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
// A zero `forward` gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

}  // namespace Quorvel::Engine::Math
