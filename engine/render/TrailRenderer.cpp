/*
 * Records where the object has been in LateUpdate and turns those points into a camera-facing
 * ribbon in Render. Points are stored oldest first, and a point's age sets its width and colour,
 * so the tail thins and fades without the stored points being changed.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldBatch.h"

namespace Quorvel::Engine {

void TrailRenderer::Clear() { m_points.clear(); }

// Without this, re-enabling a moved object could draw a ribbon from its old place to the new one.
void TrailRenderer::OnEnable() { Clear(); }

void TrailRenderer::LateUpdate() {
  const double now = Time::time;
  // Ageing runs before the emitting check, so a trail that stopped emitting still runs out.
  std::erase_if(m_points, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  const Vector3 here = transform().position();
  if (m_points.empty() || glm::length(here - m_points.back().position) >= minVertexDistance) {
    m_points.push_back({here, now});
  }
}

void TrailRenderer::Render(WorldBatch& batch) const {
  const std::size_t n = m_points.size();
  if (n == 0 || time <= 0) return;
  // The head of the ribbon is the object itself, so the trail never lags one frame behind.
  std::vector<Vector3> line;
  line.reserve(n + 1);
  for (const Point& p : m_points) line.push_back(p.position);
  const Vector3 head = transform().position();
  if (glm::length(head - line.back()) > 1e-4f) line.push_back(head);
  if (line.size() < 2) return;
  const double now = Time::time;
  // Index n is the head added above, which has age 0. A point born 0.25 s ago with time 0.5 gives
  // 0.5, so the default width there is 0.15.
  auto ageOf = [&](std::size_t i) {
    if (i >= n) return 0.0f;
    return static_cast<float>(std::clamp((now - m_points[i].born) / time, 0.0, 1.0));
  };
  std::vector<Vector3> left(line.size()), right(line.size());
  std::vector<Color32> colors(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The direction runs from the previous point to the next, and one-sided at the ends, so
    // neighbouring segments share an edge.
    const Vector3 along = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
    const Vector3 toCamera = batch.cameraPosition() - line[i];
    Vector3 side = glm::cross(along, toCamera);
    const float length = glm::length(side);
    // Motion straight along the view line has no sideways direction; a fixed axis avoids dividing
    // by zero.
    side = length > 1e-6f ? side / length : Vector3(1, 0, 0);
    const float t = ageOf(i);
    const float half = Math::Lerp(startWidth, endWidth, t) * 0.5f;
    left[i] = line[i] - side * half;
    right[i] = line[i] + side * half;
    colors[i] = ToColor32(colorGradient.Evaluate(t));
  }
  const Vector2 uv[3] = {{0, 0}, {0, 0}, {0, 0}};
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vector3 a[3] = {left[i], left[i + 1], right[i + 1]};
    const Vector3 b[3] = {left[i], right[i + 1], right[i]};
    const Color32 ca[3] = {colors[i], colors[i + 1], colors[i + 1]};
    const Color32 cb[3] = {colors[i], colors[i + 1], colors[i]};
    batch.AddTriangle(a, ca, uv, nullptr, blend, true);
    batch.AddTriangle(b, cb, uv, nullptr, blend, true);
  }
}

}  // namespace Quorvel::Engine
