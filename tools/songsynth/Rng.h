#pragma once
// The synthesiser's own random source (SplitMix64): the same seed gives the same draws on every
// platform and standard library, which std's distributions do not promise.

#include <cstdint>

namespace Quorvel::SongSynth {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : m_state(seed) {}

  // A seed mixed from this one and a label, for independent streams ("lead", "verse").
  static std::uint64_t Mix(std::uint64_t seed, std::uint64_t label) {
    Rng r(seed ^ (label * 0x9E3779B97F4A7C15ull));
    return r.Next();
  }

  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1)
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // [-1, 1)
  float Bipolar() { return static_cast<float>(2 * Uniform() - 1); }
  // [lo, hi)
  int Range(int lo, int hi) {
    return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo));
  }
  bool Chance(double p) { return Uniform() < p; }

 private:
  std::uint64_t m_state;
};

// A stable label for a name, so streams do not depend on the order things are composed in.
constexpr std::uint64_t Label(const char* text) {
  std::uint64_t h = 1469598103934665603ull;
  for (; *text; ++text) h = (h ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
  return h;
}

}  // namespace Quorvel::SongSynth
