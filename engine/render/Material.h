#pragma once
// How a mesh is painted: a colour (its alpha is the material's opacity), an optional texture,
// and an emission that makes the surface glow. Plain fields, so tweens and themes set them
// directly. Shared between renderers through std::shared_ptr.

#include <memory>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"

namespace Quorvel::Engine {

struct Material {
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture2D> mainTexture;
  // Texture coordinates are scaled, then offset; textures clamp at their edges.
  Vector2 mainTextureOffset{0, 0};
  Vector2 mainTextureScale{1, 1};
  // Added light. With glow > 0 a soft halo of the emission colour, `glow` times the size of
  // the object, is drawn around it (the look of a lit note).
  Color emission{0, 0, 0, 0};
  float glow = 0;
  // Unlit surfaces keep their colour whatever their facing; lit ones shade by a fixed light.
  bool unlit = false;
  bool doubleSided = false;
  BlendMode blend = BlendMode::Alpha;

  static std::shared_ptr<Material> Create(const Color& color) {
    auto m = std::make_shared<Material>();
    m->color = color;
    return m;
  }
};

}  // namespace Quorvel::Engine
