#pragma once
// Draws a sprite as a flat picture in its object's xy plane (seen from -z), sized by the
// sprite's pixels per unit and the transform's scale, or turned to face the camera.

#include <memory>

#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Quorvel::Engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool faceCamera = false;
  bool flipX = false;
  bool flipY = false;
  BlendMode blend = BlendMode::Alpha;
  // World units the picture sorts nearer (negative) or farther than where it stands, for a
  // picture that must stay in front of what lies just behind it.
  float depthBias = 0;

  void Render(WorldBatch& batch) const override;
};

}  // namespace Quorvel::Engine
