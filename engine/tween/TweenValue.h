#pragma once
// Interpolation of the value types a tween can drive. Unclamped, so overshooting eases carry
// the value past its end and back.

#include "engine/core/Math.h"

namespace Quorvel::Engine {

inline float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
inline Vector2 LerpUnclamped(const Vector2& from, const Vector2& to, float t) {
  return from + (to - from) * t;
}
inline Vector3 LerpUnclamped(const Vector3& from, const Vector3& to, float t) {
  return from + (to - from) * t;
}
inline Vector4 LerpUnclamped(const Vector4& from, const Vector4& to, float t) {
  return from + (to - from) * t;
}
inline Color LerpUnclamped(const Color& from, const Color& to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
          LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

}  // namespace Quorvel::Engine
