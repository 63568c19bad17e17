#pragma once
// Draws a mesh with a material through its object's transform. Either may be absent, which
// draws nothing. Materials are shared: change a copy when one object alone should change.

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Quorvel::Engine {

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;

  void Render(WorldBatch& batch) const override;
};

}  // namespace Quorvel::Engine
