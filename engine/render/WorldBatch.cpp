/*
 * Works as a per-camera pass: Begin sets up the view and empties the buffers, the Add methods
 * append projected triangles, and End sorts them and emits runs. Meshes and world triangles are
 * moved to view space and go through AddViewTriangle for clipping and culling, while billboards
 * are built in view space and stored directly. Textures are held as raw pointers, so they must
 * outlive the pass. End leaves the buffers filled; the next Begin clears them.
 */
#include "engine/render/WorldBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultSprites.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Quorvel::Engine {

namespace {
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.5f;
// The direction the light travels, in world space. It has unit length so that the dot product in
// AddMesh stays within -1 to 1.
const Vector3 kLightDirection = glm::normalize(Vector3(0.35f, -1.0f, 0.6f));

// Expects t from 0 to 1. The difference is taken as int, so it may be negative, and 0.5 is added
// to round: 200 to 100 at 0.25 gives 175.
Color32 LerpColor(Color32 a, Color32 b, float t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(x + (y - x) * t + 0.5f);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
}  // namespace

void WorldBatch::Begin(const Camera& camera, int width, int height) {
  const Transform& t = camera.transform();
  m_cameraPosition = t.position();
  const Quaternion inverse = glm::inverse(t.rotation());
  m_view = glm::mat4_cast(inverse) * glm::translate(Matrix4(1), -m_cameraPosition);
  // Lighting is done in view space, so the light is rotated by the camera's inverse once here
  // instead of turning normals back to world space.
  m_lightView = inverse * kLightDirection;
  // Project divides by z, so the near plane must stay above zero whatever the camera says.
  m_near = std::max(camera.nearClipPlane, 1e-3f);
  m_far = camera.farClipPlane;
  m_width = static_cast<float>(width);
  m_height = static_cast<float>(height);
  const float tanHalf = std::tan(camera.fieldOfView * 0.5f * Math::Deg2Rad);
  const float aspect = m_width / std::max(m_height, 1.0f);
  m_halfWidth = m_width * 0.5f;
  m_halfHeight = m_height * 0.5f;
  // Pixels per unit of x / z and y / z. A 60 degree view 1280 pixels high gives 640 / 0.577 =
  // 1108, so a point 1 unit up at depth 10 lands about 111 pixels above the middle.
  m_kx = m_halfWidth / (tanHalf * aspect);
  m_ky = m_halfHeight / tanHalf;
  m_vertices.clear();
  m_triangles.clear();
}

void WorldBatch::End(DrawList& out) {
  m_order.resize(m_triangles.size());
  for (std::uint32_t i = 0; i < m_order.size(); ++i) m_order[i] = i;
  // Farthest first. Equal depths fall back to the order of adding, because std::sort is not stable
  // and the two halves of a quad share one depth.
  std::sort(m_order.begin(), m_order.end(), [this](std::uint32_t a, std::uint32_t b) {
    const float da = m_triangles[a].depth, db = m_triangles[b].depth;
    return da != db ? da > db : a < b;
  });
  // Consecutive triangles that share texture and blend go out as one run.
  std::vector<Vertex2D> run;
  run.reserve(m_order.size() * 3);
  const Triangle* runStart = nullptr;
  auto flush = [&] {
    if (runStart && !run.empty()) {
      out.AddTriangles(run.data(), run.size(), runStart->texture, runStart->blend);
    }
    run.clear();
  };
  for (std::uint32_t index : m_order) {
    const Triangle& tri = m_triangles[index];
    // Runs join neighbours in the sorted order and nothing else, as regrouping would break back to
    // front: textures A, B, A from far to near make three runs.
    if (runStart && (tri.texture != runStart->texture || tri.blend != runStart->blend)) flush();
    if (run.empty()) runStart = &tri;
    run.insert(run.end(), m_vertices.begin() + tri.firstVertex,
               m_vertices.begin() + tri.firstVertex + 3);
  }
  flush();
}

void WorldBatch::Store(const Vector2 p[3], const Color32 c[3], const Vector2 uv[3], float depth,
                       const Texture2D* texture, BlendMode blend) {
  // A triangle keeps an index to its first vertex, since a pointer would dangle when the vector
  // grows.
  const auto first = static_cast<std::uint32_t>(m_vertices.size());
  for (int i = 0; i < 3; ++i) m_vertices.push_back({p[i], c[i], uv[i]});
  m_triangles.push_back({depth, first, texture, blend});
}

void WorldBatch::AddViewTriangle(const Vector3 v[3], const Color32 c[3], const Vector2 uv[3],
                                 const Texture2D* texture, BlendMode blend, bool doubleSided,
                                 float depthBias) {
  // There is no clipping at the far plane: a triangle goes when all its corners lie beyond it and
  // otherwise stays whole.
  if (v[0].z > m_far && v[1].z > m_far && v[2].z > m_far) return;
  const bool inside[3] = {v[0].z >= m_near, v[1].z >= m_near, v[2].z >= m_near};
  const int insideCount = inside[0] + inside[1] + inside[2];
  if (insideCount == 0) return;

  // Polygon after clipping at the near plane: at most four corners.
  Vector3 pv[4];
  Color32 pc[4];
  Vector2 puv[4];
  int n = 0;
  // Walks the edges, keeping inside corners and adding a point where an edge crosses the near
  // plane. One corner inside leaves a triangle, two leave a quad, and the winding is kept.
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (inside[i]) {
      pv[n] = v[i], pc[n] = c[i], puv[n] = uv[i], ++n;
    }
    if (inside[i] != inside[j]) {
      // One end is inside and the other is not, so the z values differ and the division holds.
      // With the plane at 0.3, an edge from z 0.1 to 0.5 is cut at t = 0.5.
      const float t = (m_near - v[i].z) / (v[j].z - v[i].z);
      pv[n] = v[i] + (v[j] - v[i]) * t;
      pc[n] = LerpColor(c[i], c[j], t);
      puv[n] = uv[i] + (uv[j] - uv[i]) * t;
      ++n;
    }
  }
  Vector2 screen[4];
  Vector2 lo(1e30f), hi(-1e30f);
  float depth = 0;
  for (int i = 0; i < n; ++i) {
    screen[i] = Project(pv[i]);
    lo = glm::min(lo, screen[i]);
    hi = glm::max(hi, screen[i]);
    depth += pv[i].z;
  }
  if (hi.x < 0 || hi.y < 0 || lo.x > m_width || lo.y > m_height) return;
  // One depth for the whole polygon, the mean of its clipped corners. The bias shifts the sorting
  // alone, not the place on screen.
  depth = depth / static_cast<float>(n) + depthBias;
  const Vector2 e1 = screen[1] - screen[0], e2 = screen[2] - screen[0];
  const float area = e1.x * e2.y - e1.y * e2.x;
  // Corners (0,0), (0,1), (1,1) run clockwise and give -1, so they are kept. Zero area, a triangle
  // seen edge-on, is dropped too.
  if (!doubleSided && area >= 0) return;  // clockwise on screen (y up) is the front
  // A fan around corner 0; a quad becomes 0-1-2 and 0-2-3.
  for (int k = 1; k + 1 < n; ++k) {
    const Vector2 p[3] = {screen[0], screen[k], screen[k + 1]};
    const Color32 cc[3] = {pc[0], pc[k], pc[k + 1]};
    const Vector2 uu[3] = {puv[0], puv[k], puv[k + 1]};
    Store(p, cc, uu, depth, texture, blend);
  }
}

void WorldBatch::AddTriangle(const Vector3 world[3], const Color32 colors[3], const Vector2 uvs[3],
                             const Texture2D* texture, BlendMode blend, bool doubleSided,
                             float depthBias) {
  const Vector3 v[3] = {ToView(world[0]), ToView(world[1]), ToView(world[2])};
  AddViewTriangle(v, colors, uvs, texture, blend, doubleSided, depthBias);
}

void WorldBatch::AddMesh(const Mesh& mesh, const Matrix4& objectToWorld, const Material& material) {
  const Matrix4 modelView = m_view * objectToWorld;
  const Texture2D* texture = material.mainTexture.get();
  // Texture coordinates and colours count only when there is one per vertex; otherwise zero
  // coordinates and the material's colour stand in.
  const bool hasUv = mesh.uv.size() == mesh.vertices.size();
  const bool hasColors = mesh.colors.size() == mesh.vertices.size();
  const Vector3 emission{material.emission.r * material.emission.a,
                         material.emission.g * material.emission.a,
                         material.emission.b * material.emission.a};
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    Vector3 v[3];
    Vector2 uv[3];
    Color base[3];
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t index = mesh.triangles[t + k];
      v[k] = Vector3(modelView * Vector4(mesh.vertices[index], 1));
      uv[k] = hasUv ? mesh.uv[index] * material.mainTextureScale + material.mainTextureOffset
                    : Vector2(0);
      base[k] = hasColors ? material.color * mesh.colors[index] : material.color;
    }
    float shade = 1;
    if (!material.unlit) {
      // One normal per triangle gives flat shading. With clockwise corners it points out of the
      // front, so a face turned fully to the light gets shade 1 and one turned away gets 0.5. A
      // triangle without area has no normal and gets 0.5 as well.
      const Vector3 normal = glm::cross(v[1] - v[0], v[2] - v[0]);
      const float length = glm::length(normal);
      const float lambert =
          length > 0 ? std::max(0.0f, -glm::dot(normal / length, m_lightView)) : 0;
      shade = kAmbient + kDiffuse * lambert;
    }
    Color32 c[3];
    for (int k = 0; k < 3; ++k) {
      // Emission is added after shading, so it does not dim on the dark side.
      c[k] = ToColor32({base[k].r * shade + emission.x, base[k].g * shade + emission.y,
                        base[k].b * shade + emission.z, base[k].a});
    }
    AddViewTriangle(v, c, uv, texture, material.blend, material.doubleSided);
  }
  if (material.glow > 0 && material.emission.a > 0) {
    const Vector3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    const Vector3 center = Vector3(objectToWorld * Vector4((lo + hi) * 0.5f, 1));
    // With w = 0 the translation drops out and the box diagonal is only rotated and scaled. An
    // unrotated 1 by 1 by 2 box gives size 2, and glow 1.5 then makes a halo 3 units across.
    const Vector3 extent = Vector3(objectToWorld * Vector4(hi - lo, 0));
    const float size = std::max({std::abs(extent.x), std::abs(extent.y), std::abs(extent.z)});
    Color halo = material.emission;
    // The halo fades out together with its object.
    halo.a *= material.color.a;
    // Sorted at the object's near side, so the surface just in front of the object (a road under
    // a note) does not cut the halo off; being additive, it only brightens the object itself.
    AddSpriteBillboard(center, Vector2(size * material.glow), 0, ToColor32(halo),
                       DefaultSprites::Glow().get(), BlendMode::Additive, -size * 0.5f);
  }
}

void WorldBatch::AddBillboard(const Vector3& worldCenter, Vector2 size, float radians,
                              Color32 color, const Texture2D* texture, Vector2 uvMin, Vector2 uvMax,
                              BlendMode blend, float depthBias) {
  const Vector3 c = ToView(worldCenter);
  const float reach = std::max(size.x, size.y) * 0.5f;
  // A billboard is dropped whole near the camera instead of being clipped. At size 2 and near
  // plane 0.3 it vanishes once its centre is closer than 1.3.
  if (c.z - reach < m_near || c.z > m_far) return;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const Vector2 hx = Vector2(cs, sn) * (size.x * 0.5f);
  const Vector2 hy = Vector2(-sn, cs) * (size.y * 0.5f);
  const Vector2 corner[4] = {-hx - hy, -hx + hy, hx + hy, hx - hy};  // BL, TL, TR, BR
  Vector2 p[4];
  // The corners share the centre's z, so the quad is parallel to the screen and needs no
  // per-corner near test.
  for (int i = 0; i < 4; ++i) p[i] = Project({c.x + corner[i].x, c.y + corner[i].y, c.z});
  const Vector2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
  const Vector2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
  if (hi.x < 0 || hi.y < 0 || lo.x > m_width || lo.y > m_height) return;
  const Vector2 uv[4] = {{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
  const Color32 cc[3] = {color, color, color};
  const float depth = c.z + depthBias;
  const Vector2 a[3] = {p[0], p[1], p[2]}, ua[3] = {uv[0], uv[1], uv[2]};
  const Vector2 b[3] = {p[0], p[2], p[3]}, ub[3] = {uv[0], uv[2], uv[3]};
  // Stored without a facing test, which is what lets a negative size mirror the picture.
  Store(a, cc, ua, depth, texture, blend);
  Store(b, cc, ub, depth, texture, blend);
}

void WorldBatch::AddSpriteBillboard(const Vector3& worldCenter, Vector2 size, float radians,
                                    Color32 color, const Sprite* sprite, BlendMode blend,
                                    float depthBias) {
  if (!sprite) {
    AddBillboard(worldCenter, size, radians, color, nullptr, {0, 0}, {1, 1}, blend, depthBias);
    return;
  }
  // UV takes v upwards, so (0, 1) is the picture's top left and becomes uvMin in the v-down
  // convention.
  AddBillboard(worldCenter, size, radians, color, sprite->texture().get(), sprite->UV(0, 1),
               sprite->UV(1, 0), blend, depthBias);
}

}  // namespace Quorvel::Engine
