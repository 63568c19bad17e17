#pragma once
// Scales a canvas to the screen from a reference resolution: the scale factor is 2 raised to
// the interpolation, by matchWidthOrHeight (0 width, 1 height), between log2(screen width /
// reference width) and log2(screen height / reference height).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quorvel::Engine {

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  float scaleFactor() const;
};

}  // namespace Quorvel::Engine
