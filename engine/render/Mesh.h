#pragma once
// Triangles in object space: positions, texture coordinates, optional vertex colours.
// Triangles wind clockwise seen from their front (the camera looks along +z).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;    // one per vertex, or empty
  std::vector<Color> colors;  // one per vertex, or empty (white)
  std::vector<std::uint32_t> triangles;

  // A box centred on the origin with faces outwards.
  static std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
  // A flat rectangle in the xz plane facing +y, cut into `segments` strips along z so long
  // floors stay correctly shaded and clipped up close.
  static std::shared_ptr<Mesh> Plane(float width, float length, int segments = 1);
  // A rectangle in the xy plane facing -z (towards a camera that looks along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);

  Vector3 boundsMin() const;
  Vector3 boundsMax() const;
};

}  // namespace Quorvel::Engine
