/*
 * Passes the mesh, its object's world matrix and the material to the batch when both are set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldBatch.h"

namespace Quorvel::Engine {

void MeshRenderer::Render(WorldBatch& batch) const {
  if (!mesh || !material) return;
  batch.AddMesh(*mesh, transform().localToWorldMatrix(), *material);
}

}  // namespace Quorvel::Engine
