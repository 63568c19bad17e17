/*
 * Draws integers and floats from one mt19937 that all calls share, so a draw in one place shifts
 * the sequence for the next caller. The ranges scale the raw 32-bit output themselves, without the
 * standard distributions, whose results depend on the library.
 */
#include "engine/core/Random.h"

#include <random>

namespace Quorvel::Engine {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(
      static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  // The draw is below 2^32, so the multiply and shift stay below span: with span 10, a draw of
  // 2147483648 gives 5.
  const std::uint64_t draw = Generator()();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>((draw * span) >> 32));
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>(Generator()()) / 4294967295.0;
  const double v = static_cast<double>(min) + (static_cast<double>(max) - min) * unit;
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  const float f = static_cast<float>(v);
  // Rounding to float may step past a bound, so the result is clamped to the ordered pair.
  return f < lo ? lo : (f > hi ? hi : f);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace Quorvel::Engine
