#pragma once
// Pictures the themes draw with, made by code: code-drawn shapes in a colour, sky ramps and the
// glowing screen frame of a hit.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel::ThemePictures {

// A copy of the picture with every pixel multiplied by `color`.
std::shared_ptr<Engine::Sprite> Tinted(const Engine::Sprite& picture, const Engine::Color& color);
// A disc in `color` with a lighter core and a bright rim, inside a soft halo that fades to
// nothing at the picture's edge; the disc spans about 60% of the picture.
std::shared_ptr<Engine::Sprite> GlowingDisc(int diameter, const Engine::Color& color,
                                            float pixelsPerUnit);
// The panel of a colour-change gate: bright bars along its top and bottom and light stripes
// across a see-through fill, in `color`.
std::shared_ptr<Engine::Sprite> GatePanel(int width, int height, const Engine::Color& color,
                                          float pixelsPerUnit);
// A sky from `top` down to `bottom`, lit towards `glow` in a band that fades upwards from the
// horizon, which lies `horizon` (a fraction of the height) above the picture's bottom edge.
std::shared_ptr<Engine::Sprite> SkyWithHorizon(int height, const Engine::Color& top,
                                               const Engine::Color& bottom,
                                               const Engine::Color& glow, float horizon);
// A frame that glows in `color` at the edges of a `width` x `height` picture and is clear inside.
std::shared_ptr<Engine::Sprite> EdgeGlow(int width, int height, const Engine::Color& color);

}  // namespace Quorvel::ThemePictures
