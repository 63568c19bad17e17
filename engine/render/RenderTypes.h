#pragma once
// Small value types shared by the world renderer, the UI and the SDL back end.

#include <cstdint>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

// An axis-aligned rectangle; y grows upwards wherever screen or canvas space is meant.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const Vector2& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  static Rect MinMax(const Vector2& lo, const Vector2& hi) {
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);
inline Color operator*(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

enum class BlendMode { Alpha, Additive };

}  // namespace Quorvel::Engine
