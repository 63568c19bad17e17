/*
 * Rebuilds a flat ribbon each frame, from a long note's head to its far end. LateUpdate works out
 * the visible stretch in world z and the colour, and Build fills the mesh with strips of three
 * columns. The mesh is created once and shared with the renderer, so later frames refill the same
 * object. If the head, the collider or any visible length is lacking, the renderer is disabled.
 */
#include "game/scenery/LongNoteBody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/Box.h"

namespace Quorvel {

void LongNoteBody::LateUpdate() {
  Tarvona::Box* box = m_box.Get();
  Engine::MeshRenderer* renderer = m_renderer.Get();
  if (!box || !renderer) return;
  Engine::Collider* collider = box->m_noteCollider.Get();
  Engine::GameObject* head = box->DynamicObject.Get();
  if (!collider || !head) {
    renderer->SetEnabled(false);
    return;
  }
  const Engine::Transform& note = box->transform();
  // The far end is the collider's far face in the note's own space: centre 2 and size 6 give 5.
  const float farLocal = collider->center().z + 0.5f * collider->size().z;
  const float nearZ = std::max(head->transform().position().z, m_nearestZ);
  // With the head at 4, m_nearestZ 0, m_reach 50 and the note's end at 70, the ribbon runs from 4
  // to 54.
  const float farZ = std::min(note.TransformPoint({0, 0, farLocal}).z, nearZ + m_reach);
  renderer->SetEnabled(farZ > nearZ);
  if (farZ <= nearZ) return;
  const auto colour = static_cast<std::size_t>(box->ThisNoteColorType);
  // A colour type beyond the list gives white; a negative one turns into a huge index and does
  // too.
  Build(note.position().x, nearZ, farZ,
        colour < m_colors.size() ? m_colors[colour] : Engine::Color{1, 1, 1, 1});
}

void LongNoteBody::Build(float x, float nearZ, float farZ, const Engine::Color& color) {
  if (!m_mesh) {
    m_mesh = std::make_shared<Engine::Mesh>();
    m_renderer->mesh = m_mesh;
  }
  Engine::Mesh& mesh = *m_mesh;
  mesh.vertices.clear();
  mesh.colors.clear();
  mesh.triangles.clear();
  const Engine::Camera* camera = Engine::Camera::main();
  const Engine::Vector3 eye = camera ? camera->transform().position() : Engine::Vector3{0};
  // Vertices are worked out in world space, so this cancels the object's own transform.
  const Engine::Matrix4 toLocal = transform().worldToLocalMatrix();
  auto place = [&](float px, float pz) {
    const Engine::Vector3 world{px, m_height, pz};
    const Engine::Vector3 sight = world - eye;
    const float distance = glm::length(sight);
    // Shifts the point towards the camera along the line of sight, by at most half the distance:
    // an m_towardsCamera of 1 gives 0.1 at distance 10. Testing the distance avoids dividing by
    // zero.
    const float pull = camera && distance > 0 ? std::min(m_towardsCamera / distance, 0.5f) : 0;
    return Engine::Vector3(toLocal * Engine::Vector4(world - sight * pull, 1));
  };
  // Bright edges around a fainter middle.
  const float h = 0.5f * m_width;
  // For a width of 1 the columns meet at -0.32 and 0.32.
  const float edge = 0.18f * m_width;
  const struct {
    float from, to, alpha;
  } columns[] = {{-h, -h + edge, 0.95f}, {-h + edge, h - edge, 0.45f}, {h - edge, h, 0.95f}};
  // m_stripLength must be above zero or the loop would not end. A span from 0 to 2.5 in steps of 1
  // ends with a strip of 0.5.
  for (float z0 = nearZ; z0 < farZ; z0 += m_stripLength) {
    const float z1 = std::min(z0 + m_stripLength, farZ);
    for (const auto& c : columns) {
      // Taken before the insert, so it is the index of this quad's first vertex. Quads share no
      // vertices, which keeps the step in opacity between columns sharp.
      const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.insert(mesh.vertices.end(), {place(x + c.from, z0), place(x + c.from, z1),
                                                 place(x + c.to, z1), place(x + c.to, z0)});
      mesh.colors.insert(mesh.colors.end(), 4, Engine::WithAlpha(color, color.a * c.alpha));
      mesh.triangles.insert(mesh.triangles.end(),
                            {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
}

}  // namespace Quorvel
