#pragma once
// Clips its object's subtree, for drawing and for touches, to the object's screen rectangle
// (the axis-aligned box around it). Scrolling lists use one for their viewport.

#include "engine/core/Component.h"

namespace Quorvel::Engine {

class RectMask : public Component {};

}  // namespace Quorvel::Engine
