#pragma once
// The render output's size in pixels and the part of it that is safe from notches and
// rounded corners, as the design's screen-size checks read them. The render back end writes
// them each frame; with no back end they keep the portrait default so headless play maps
// touches the same way every run. Main thread only.

#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

struct Screen {
  static inline int width = 720;
  static inline int height = 1280;
  // In pixels, origin bottom-left; an empty rectangle means the whole screen.
  static inline Rect safeAreaOverride{};

  static Rect safeArea() {
    if (safeAreaOverride.width > 0 && safeAreaOverride.height > 0) return safeAreaOverride;
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
};

}  // namespace Quorvel::Engine
