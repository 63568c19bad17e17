/*
 * Turns a list of points into a curve that is sampled by share of distance. The constructor walks
 * the curve once and stores the running length at each measuring point; Evaluate looks the wanted
 * length up in that table and turns the piece it finds back into a segment and a parameter for
 * OnSegment, which holds the cubic.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace Quorvel::Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : m_points(std::move(points)), m_resolution(std::max(resolution, 1)) {
  if (m_points.size() < 2) return;
  m_lengths.push_back(0);
  Vector3 previous = m_points.front();
  for (std::size_t segment = 0; segment + 1 < m_points.size(); ++segment) {
    for (int step = 1; step <= m_resolution; ++step) {
      const Vector3 p =
          OnSegment(segment, static_cast<float>(step) / static_cast<float>(m_resolution));
      m_lengths.push_back(m_lengths.back() + glm::length(p - previous));
      previous = p;
    }
  }
}

// The ends are held by repeating the first and last points as their outer neighbours.
Vector3 CatmullRomPath::OnSegment(std::size_t segment, float u) const {
  const std::size_t last = m_points.size() - 1;
  const Vector3& p0 = m_points[segment == 0 ? 0 : segment - 1];
  const Vector3& p1 = m_points[segment];
  const Vector3& p2 = m_points[segment + 1];
  const Vector3& p3 = m_points[std::min(segment + 2, last)];
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 CatmullRomPath::Evaluate(float progress) const {
  if (m_points.size() < 2) return m_points.empty() ? Vector3(0, 0, 0) : m_points.front();
  progress = std::clamp(progress, 0.0f, 1.0f);
  const float total = length();
  if (total <= 0) return m_points.front();
  const float wanted = progress * total;
  // The first stored length is 0 and wanted is not negative, so the result lies past the first
  // entry and the subtraction below cannot wrap. At progress 1 it is the end, and the min picks
  // the last piece.
  const auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), wanted);
  const std::size_t piece =
      std::min(static_cast<std::size_t>(it - m_lengths.begin()), m_lengths.size() - 1) - 1;
  const float span = m_lengths[piece + 1] - m_lengths[piece];
  const float within = span > 0 ? (wanted - m_lengths[piece]) / span : 0;
  // With resolution 4, piece 5 is the second piece of segment 1, so u runs from 0.25 to 0.5.
  const std::size_t segment = piece / static_cast<std::size_t>(m_resolution);
  const float step = static_cast<float>(piece % static_cast<std::size_t>(m_resolution)) + within;
  return OnSegment(segment, step / static_cast<float>(m_resolution));
}

}  // namespace Quorvel::Engine
