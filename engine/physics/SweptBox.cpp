/*
 * Builds world-aligned boxes and decides whether two of them, each moving linearly through a step,
 * overlap at some moment. Two differences per axis must be positive at once, and each narrows one
 * shared interval of step time, so boxes that meet on different axes at different moments do not
 * count.
 */
#include "engine/physics/SweptBox.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::Engine {

Aabb WorldBox(const Matrix4& localToWorld, const Vector3& center, const Vector3& size) {
  const Vector3 mid = Vector3(localToWorld * Vector4(center, 1.0f));
  const Vector3 half = glm::abs(size) * 0.5f;
  Vector3 extent(0, 0, 0);
  for (int column = 0; column < 3; ++column) {
    extent += glm::abs(Vector3(localToWorld[column])) * half[column];
  }
  return {mid - extent, mid + extent};
}

Aabb SweptBox::Hull() const { return {glm::min(from.min, to.min), glm::max(from.max, to.max)}; }

namespace {

// Narrows [lo, hi] to the moments t of the step where f(t) > 0, f running linearly from f0 to f1.
bool KeepPositive(float f0, float f1, float& lo, float& hi) {
  if (f0 > 0 && f1 > 0) return true;
  if (f0 <= 0 && f1 <= 0) return false;
  // The signs differ here, so the divisor is not zero: f0 = -1 and f1 = 3 give -1 / -4 = 0.25, and
  // lo rises to 0.25.
  const float crossing = f0 / (f0 - f1);
  if (f0 > 0) {
    hi = std::min(hi, crossing);
  } else {
    lo = std::max(lo, crossing);
  }
  return lo < hi;
}

}  // namespace

bool SweptOverlap(const SweptBox& a, const SweptBox& b) {
  float lo = 0;
  float hi = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (!KeepPositive(b.from.max[axis] - a.from.min[axis], b.to.max[axis] - a.to.min[axis], lo,
                      hi) ||
        !KeepPositive(a.from.max[axis] - b.from.min[axis], a.to.max[axis] - b.to.min[axis], lo,
                      hi)) {
      return false;
    }
  }
  return lo < hi;
}

}  // namespace Quorvel::Engine
