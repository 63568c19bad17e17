#pragma once
// A smooth curve through points (uniform Catmull-Rom), walked at an even speed: each segment
// between two points is measured with `resolution` straight pieces, and a progress of 0..1 is a
// share of the measured length.

#include <vector>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

class CatmullRomPath {
 public:
  // Needs at least one point; resolution below 1 counts as 1.
  CatmullRomPath(std::vector<Vector3> points, int resolution);

  Vector3 Evaluate(float progress) const;
  float length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }

 private:
  Vector3 OnSegment(std::size_t segment, float u) const;

  std::vector<Vector3> m_points;
  int m_resolution;
  std::vector<float> m_lengths;  // length from the start to each measuring point
};

}  // namespace Quorvel::Engine
