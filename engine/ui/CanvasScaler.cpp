/*
 * Blends the two screen ratios as logarithms, so at match 0.5 a doubled width and a halved height
 * cancel out to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace Quorvel::Engine {

float CanvasScaler::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float w = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
  const float h = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
  return std::exp2(w + (h - w) * Math::Clamp01(matchWidthOrHeight));
}

}  // namespace Quorvel::Engine
