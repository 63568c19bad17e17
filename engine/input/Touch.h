#pragma once
// One finger on the screen during one frame.

#include "engine/core/Math.h"

namespace Quorvel::Engine {

enum class TouchPhase {
  Began,       // went down this frame
  Moved,       // moved this frame
  Stationary,  // down, and did not move this frame
  Ended,       // lifted this frame
  Canceled,    // taken away by the system this frame (focus lost, app sent to the background)
};

struct Touch {
  // The smallest number no other touch holds while this one lasts; reused after it ends.
  int fingerId = 0;
  // Pixels of the render output, origin at the bottom-left, y up.
  Vector2 position{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Quorvel::Engine
