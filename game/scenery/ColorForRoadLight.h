#pragma once
// The colours of a theme's lights in one colour scheme.

#include <vector>

#include "engine/render/Gradient.h"

namespace Quorvel {

// One gradient per light (or border particle system).
struct ColorForRoadLight {
  std::vector<Engine::Gradient> m_arrayColorForLightRoad;
};

}  // namespace Quorvel
