#pragma once
// The one process-wide random generator. Draws are deterministic for a given seed and the same
// on every platform: integer draws exclude the upper bound, float draws include both bounds.

#include <cstdint>

namespace Quorvel::Engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);

  // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // [min, max], both inclusive; the bounds may come in either order.
  static float Range(float min, float max);
  // [0, 1], both inclusive.
  static float Value();
};

}  // namespace Quorvel::Engine
