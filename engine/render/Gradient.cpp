/*
 * Keeps colour keys and alpha keys as two independent ramps and blends linearly between
 * neighbouring keys. SetKeys sorts both lists, which Sample depends on, and Evaluate samples each
 * ramp at the same time and joins the results.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace Quorvel::Engine {

namespace {
// Keys must be sorted by time. Alpha keys of 1 at time 0 and 0 at time 1 give 1 + (0 - 1) * 0.25 =
// 0.75 at t = 0.25.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
      const Value a = get(keys[i - 1]), b = get(keys[i]);
      return a + (b - a) * f;
    }
  }
  return get(keys.back());
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::Between(const Color& from, const Color& to) {
  return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  m_colors = std::move(colors);
  m_alphas = std::move(alphas);
  // A stable sort keeps keys with equal times in the given order, which makes a hard step: the
  // first holds up to that time, the last takes over just after it.
  std::stable_sort(m_colors.begin(), m_colors.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(m_alphas.begin(), m_alphas.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
  const Vector3 rgb = Sample(m_colors, t, Vector3(1), [](const GradientColorKey& k) {
    return Vector3(k.color.r, k.color.g, k.color.b);
  });
  const float a = Sample(m_alphas, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.x, rgb.y, rgb.z, a};
}

}  // namespace Quorvel::Engine
