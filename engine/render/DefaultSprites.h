#pragma once
// Pictures the renderers fall back on: made once on first use, never changed afterwards.

#include <memory>

#include "engine/render/Sprite.h"

namespace Quorvel::Engine::DefaultSprites {

// A soft round glow: particles without a sprite and the halo of glowing materials.
const std::shared_ptr<Sprite>& Glow();

}  // namespace Quorvel::Engine::DefaultSprites
