#pragma once
// Collects the world's triangles for one camera, projects them on the CPU, and hands them to
// a DrawList back to front (painter's order: there is no depth buffer). Triangles that cross
// the near plane are clipped; back faces are dropped unless a caller asks for both sides.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class Camera;
class Mesh;
class Sprite;
class Texture2D;
struct Material;

class WorldBatch {
 public:
  void Begin(const Camera& camera, int width, int height);
  // Sorts what was added and appends it to `out`.
  void End(DrawList& out);

  void AddMesh(const Mesh& mesh, const Matrix4& objectToWorld, const Material& material);
  // World-space triangle, corners clockwise as seen from its front. A negative depthBias sorts
  // it nearer than it stands.
  void AddTriangle(const Vector3 world[3], const Color32 colors[3], const Vector2 uvs[3],
                   const Texture2D* texture, BlendMode blend, bool doubleSided,
                   float depthBias = 0);
  // A quad facing the camera, `size` in world units, rotated by `radians` on screen.
  // uvMin/uvMax select part of the texture (back-end convention: v down).
  void AddBillboard(const Vector3& worldCenter, Vector2 size, float radians, Color32 color,
                    const Texture2D* texture, Vector2 uvMin, Vector2 uvMax, BlendMode blend,
                    float depthBias = 0);
  void AddSpriteBillboard(const Vector3& worldCenter, Vector2 size, float radians, Color32 color,
                          const Sprite* sprite, BlendMode blend, float depthBias = 0);

  const Vector3& cameraPosition() const { return m_cameraPosition; }
  std::size_t triangleCount() const { return m_triangles.size(); }

 private:
  struct Triangle {
    float depth;
    std::uint32_t firstVertex;
    const Texture2D* texture;
    BlendMode blend;
  };
  Vector3 ToView(const Vector3& world) const { return Vector3(m_view * Vector4(world, 1)); }
  Vector2 Project(const Vector3& view) const {
    return {m_halfWidth + m_kx * view.x / view.z, m_halfHeight + m_ky * view.y / view.z};
  }
  // View-space triangle: clip, project, cull, store.
  void AddViewTriangle(const Vector3 v[3], const Color32 c[3], const Vector2 uv[3],
                       const Texture2D* texture, BlendMode blend, bool doubleSided,
                       float depthBias = 0);
  void Store(const Vector2 p[3], const Color32 c[3], const Vector2 uv[3], float depth,
             const Texture2D* texture, BlendMode blend);

  Matrix4 m_view{1};
  Vector3 m_cameraPosition{0};
  Vector3 m_lightView{0, -1, 0};
  float m_near = 0.3f, m_far = 1000;
  float m_kx = 1, m_ky = 1, m_halfWidth = 0, m_halfHeight = 0;
  float m_width = 0, m_height = 0;
  std::vector<Vertex2D> m_vertices;
  std::vector<Triangle> m_triangles;
  std::vector<std::uint32_t> m_order;
};

}  // namespace Quorvel::Engine
