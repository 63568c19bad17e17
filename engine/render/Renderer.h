#pragma once
// Base of everything drawn in the world. The render back end asks every enabled renderer on an
// active object to add its triangles to the frame's batch; `enabled` is the visibility switch
// that game code toggles.

#include "engine/core/Component.h"

namespace Quorvel::Engine {

class WorldBatch;

class Renderer : public Component {
 public:
  virtual void Render(WorldBatch& batch) const = 0;
};

}  // namespace Quorvel::Engine
