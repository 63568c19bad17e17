/*
 * Converts between Euler angles in degrees and quaternions, and supplies clamped blending and
 * stepping for numbers, vectors and colors. Euler and EulerAngles are a pair and must keep the
 * same Y * X * Z order, or a rotation would not survive the round trip. The functions keep no
 * state.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = Math::Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

namespace Math {

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion Euler(const Vector3& degrees) {
  const Quaternion qx = glm::angleAxis(degrees.x * Deg2Rad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(degrees.y * Deg2Rad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(degrees.z * Deg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(q);
  // Rounding can push this entry just past 1 or -1, where asin gives NaN, hence the clamp.
  const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At a pitch of 90 or -90 degrees yaw and roll turn about the same axis, so roll is fixed at 0
    // and yaw carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float rad) {
    float d = std::fmod(rad * Rad2Deg, 360.0f);
    if (d < 0) d += 360.0f;
    // An angle of -0.0001 is 359.9999 after the shift and reads as 0.
    return d >= 359.9995f ? 0.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 d = target - current;
  const float len = glm::length(d);
  // With a negative maxDelta only the zero test keeps d / len from dividing by zero.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}

}  // namespace Math
}  // namespace Quorvel::Engine
