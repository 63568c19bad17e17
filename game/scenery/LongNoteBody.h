#pragma once
// The lit bar of a long note: a strip on the road from the note's head to the far end of its
// stretched trigger box, in the note's colour. It sits under the note's trail, so it shows
// exactly while the trail does (a long note on the road); while the gun holds the note the head
// stays at the gun and the bar shortens as the note is used up. Rebuilt each frame in short
// strips pulled a little towards the camera: the road's own strips then always sort behind it,
// and the picture does not change, since a point moved along its line of sight stays in place.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Mesh;
class MeshRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {
class Box;
}

namespace Quorvel {

class LongNoteBody : public Engine::Component {
 public:
  Engine::Ref<Tarvona::Box> m_box;
  Engine::Ref<Engine::MeshRenderer> m_renderer;  // draws the strips; its mesh is made here
  std::vector<Engine::Color> m_colors;           // per note colour
  float m_width = 1.1f;
  float m_height = 0.03f;   // above the road
  float m_nearestZ = 0;     // the gun's line: the bar is used up as it passes it
  float m_reach = 160;      // the longest stretch drawn, about the road in view
  float m_stripLength = 2;  // no longer than the road's own strips
  float m_towardsCamera = 2.5f;

  void LateUpdate() override;

 private:
  void Build(float x, float nearZ, float farZ, const Engine::Color& color);

  std::shared_ptr<Engine::Mesh> m_mesh;
};

}  // namespace Quorvel
