/*
 * Computes a punch as a row of sine half waves of falling height, and how many of them fit a
 * duration.
 */
#include "engine/tween/Punch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

float PunchOffset(float t, int swings, float elasticity) {
  t = Math::Clamp01(t);
  swings = std::max(swings, 1);
  if (t >= 1) return 0;
  // With 4 swings, t = 0.375 gives position 1.5: the peak of swing 1, at height 0.75 and against
  // the punch.
  const float position = t * static_cast<float>(swings);
  const int swing = static_cast<int>(position);
  const float amplitude = static_cast<float>(swings - swing) / static_cast<float>(swings);
  const float side = swing % 2 == 0 ? 1.0f : -Math::Clamp01(elasticity);
  return side * amplitude * std::sin(Math::Pi * (position - static_cast<float>(swing)));
}

int PunchSwings(float duration, int vibrato) {
  return std::max(1, static_cast<int>(std::lround(duration * static_cast<float>(vibrato))));
}

}  // namespace Quorvel::Engine
