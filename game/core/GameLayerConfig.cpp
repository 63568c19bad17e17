/*
 * Picks a random x beside the road, sharing the last result among all callers to keep the sides
 * alternating.
 */
#include "game/core/GameLayerConfig.h"

#include "engine/core/Random.h"

namespace Quorvel {

float GameLayerConfig::RandomOutRange() {
  using Engine::Random;
  const int side = Random::Range(0, 2);
  float x = side == 0 ? Random::Range(MinLeftTreePos, MaxLeftTreePos)
                      : Random::Range(MinRightTreePos, MaxRightTreePos);
  // After -15, a draw of -13 is replaced by one from the right.
  if (x < 0 && m_typeSortFoward < 0) {
    x = Random::Range(MinRightTreePos, MaxRightTreePos);
  } else if (x > 0 && m_typeSortFoward > 0) {
    x = Random::Range(MinLeftTreePos, MaxLeftTreePos);
  }
  m_typeSortFoward = x;
  return x;
}

}  // namespace Quorvel
