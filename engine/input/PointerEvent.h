#pragma once
// A raw pointer event as a back end or a script reports it, before the input step turns it into
// touches. A pointer is any id the source chooses (an SDL finger, the mouse, a script's finger).

#include <cstdint>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

using PointerId = std::int64_t;

struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  PointerId pointer = 0;
  Vector2 position{0, 0};  // pixels of the render output, origin bottom-left; unused by Cancel
};

}  // namespace Quorvel::Engine
