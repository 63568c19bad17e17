#pragma once
// A colour ramp over 0..1 made of colour keys and alpha keys, each kept sorted by time.
// Before the first key and after the last the end keys hold; no keys reads as opaque white.

#include <vector>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

struct GradientColorKey {
  Color color;  // its alpha is ignored; alpha comes from the alpha keys
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  // From `from` to `to`, colour and alpha both.
  static Gradient Between(const Color& from, const Color& to);

  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return m_colors; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphas; }

  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> m_colors;
  std::vector<GradientAlphaKey> m_alphas;
};

}  // namespace Quorvel::Engine
