#pragma once
// Geometry of the contact test: world-aligned boxes and boxes that move during one step.

#include "engine/core/Math.h"

namespace Quorvel::Engine {

struct Aabb {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
};

// The world-aligned box around a local box (centre, size) placed by a local-to-world matrix;
// rotation and scale of the transform grow it to the box that encloses the turned box.
Aabb WorldBox(const Matrix4& localToWorld, const Vector3& center, const Vector3& size);

// A box whose corners move linearly from `from` to `to` over one step.
struct SweptBox {
  Aabb from;
  Aabb to;
  Aabb Hull() const;
};

// Whether the two moving boxes overlap at some moment of the step. Boxes that only touch do not.
bool SweptOverlap(const SweptBox& a, const SweptBox& b);

}  // namespace Quorvel::Engine
