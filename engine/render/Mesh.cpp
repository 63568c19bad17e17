/*
 * Builds simple meshes from separate quads and finds the extent of a mesh's vertices. Box, Plane
 * and Quad pass corners clockwise as seen from the front, and AddQuad keeps that winding in its
 * triangles.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Quorvel::Engine {

namespace {
// Appends a quad a-b-c-d given clockwise as seen from its front.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, float v0 = 0, float v1 = 1) {
  // Read before the insert, so the indices point at this quad's own four vertices. Quads share
  // none, which gives a box 24 vertices and 36 indices.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.uv.insert(m.uv.end(), {{0, v1}, {1, v1}, {1, v0}, {0, v0}});
  m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
  auto m = std::make_shared<Mesh>();
  const Vector3 h = size * 0.5f;
  const float x = h.x, y = h.y, z = h.z;
  AddQuad(*m, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z});  // front (-z)
  AddQuad(*m, {x, -y, z}, {x, y, z}, {-x, y, z}, {-x, -y, z});      // back (+z)
  AddQuad(*m, {-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z});      // top
  AddQuad(*m, {-x, -y, z}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z});  // bottom
  AddQuad(*m, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, {-x, -y, -z});  // left
  AddQuad(*m, {x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z});      // right
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float length, int segments) {
  auto m = std::make_shared<Mesh>();
  // At least one strip, which also keeps the divisions below from dividing by zero.
  segments = std::max(segments, 1);
  const float x = width * 0.5f;
  for (int i = 0; i < segments; ++i) {
    // A length of 10 in 4 segments cuts at -5, -2.5, 0, 2.5 and 5. Each strip ends where the next
    // begins.
    const float z0 = -length * 0.5f + length * i / segments;
    const float z1 = -length * 0.5f + length * (i + 1) / segments;
    AddQuad(*m, {-x, 0, z0}, {-x, 0, z1}, {x, 0, z1}, {x, 0, z0}, static_cast<float>(i) / segments,
            static_cast<float>(i + 1) / segments);
  }
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  const float x = width * 0.5f, y = height * 0.5f;
  AddQuad(*m, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0});
  return m;
}

Vector3 Mesh::boundsMin() const {
  Vector3 lo(0);
  // Starting from a real vertex matters: starting from zero would stretch the bounds of an
  // off-centre mesh to the origin. An empty mesh gives zero.
  if (!vertices.empty()) lo = vertices.front();
  for (const auto& v : vertices) lo = glm::min(lo, v);
  return lo;
}

Vector3 Mesh::boundsMax() const {
  Vector3 hi(0);
  if (!vertices.empty()) hi = vertices.front();
  for (const auto& v : vertices) hi = glm::max(hi, v);
  return hi;
}

}  // namespace Quorvel::Engine
