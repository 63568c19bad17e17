#pragma once
// Vector and rotation types of the engine: glm underneath, the usual game-engine names on top.
// Rotations in Euler angles are degrees, applied Z, then X, then Y (roll, pitch, yaw).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quorvel::Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Linear RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(const Color& from, const Color& to, float t);
};

namespace Math {
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

Quaternion Identity();
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);  // each angle in [0, 360)
float Lerp(float a, float b, float t);       // t clamped to 0..1
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
}  // namespace Math

}  // namespace Quorvel::Engine
