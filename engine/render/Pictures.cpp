/*
 * Draws icons and basic shapes into textures at run time and wraps them as sprites. Most shapes
 * are a signed distance function that Paint evaluates at each pixel centre and turns into alpha;
 * glows, soft bars and gradients write their pixels directly. Distances combine by simple rules:
 * min joins shapes, max keeps their overlap, negation swaps inside and outside, and abs(d) - w
 * turns an outline into a band reaching w to either side. Coordinates in distance functions are
 * pixels with y up, and icon proportions are fractions of the size.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Quorvel::Engine::Pictures {

namespace {

using Sdf = std::function<float(Vector2)>;  // signed distance in pixels, negative inside

// Renders white with coverage from the distance field; y of `p` grows upwards.
std::shared_ptr<Texture2D> Paint(int width, int height, const Sdf& sdf) {
  auto texture = Texture2D::Create(width, height);
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const Vector2 p{x + 0.5f, height - row - 0.5f};
      // Edges fade over one pixel: a distance of -0.5 is fully covered, 0 is half covered and 0.5
      // is empty.
      const float coverage = Math::Clamp01(0.5f - sdf(p));
      texture->SetPixel(x, row, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255.0f)});
    }
  }
  return texture;
}

// The box is shrunk by the radius and then grown back, which rounds its corners. With half size
// (10, 5), radius 2 and a point 13 right of the centre, q is (5, -3) and the result is 5 - 2 = 3
// pixels outside.
float Box(Vector2 p, Vector2 center, Vector2 halfSize, float radius) {
  const Vector2 q = glm::abs(p - center) - halfSize + Vector2(radius);
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Disk(Vector2 p, Vector2 center, float radius) { return glm::length(p - center) - radius; }

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
  const Vector2 pa = p - a, ba = b - a;
  // Clamping to the ends gives the stroke round caps. The two ends must differ, or this divides
  // zero by zero.
  const float h = Math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
  return glm::length(pa - ba * h) - halfWidth;
}

// Needs at least one vertex, and neighbouring vertices must differ. d holds the smallest squared
// distance to an edge, so only one square root is taken at the end.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1;
  // j trails i and starts at the last vertex, which closes the outline.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vector2 e = v[j] - v[i], w = p - v[i];
    const Vector2 b = w - e * Math::Clamp01(glm::dot(w, e) / glm::dot(e, e));
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    // Flips for each edge that a horizontal line from the point crosses on one side; an odd number
    // of flips means inside, whichever way the vertices run.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

std::shared_ptr<Sprite> Square(int size, const Sdf& sdf) {
  return Sprite::Create(Paint(size, size, sdf));
}

Vector2 Centre(int size) { return Vector2(size * 0.5f); }

}  // namespace

std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, float outline) {
  const Vector2 c{width * 0.5f, height * 0.5f};
  // One pixel of margin keeps the soft edge from being cut off by the picture's border.
  const Vector2 half = c - Vector2(1);
  auto texture = Paint(width, height, [=](Vector2 p) {
    const float d = Box(p, c, half, radius);
    // The band lies inside the shape: with an outline of 4, distances from -4 to 0 are filled.
    return outline > 0 ? std::abs(d + outline * 0.5f) - outline * 0.5f : d;
  });
  // The border covers the margin, the rounded corner and one more pixel. The cap leaves at least
  // two pixels between opposite borders.
  const float edge = std::min(radius + 2, std::min(width, height) * 0.5f - 1);
  return Sprite::Create(texture, SpriteBorder{edge, edge, edge, edge});
}

std::shared_ptr<Sprite> Circle(int diameter) {
  const float r = diameter * 0.5f - 1;
  return Square(diameter, [=](Vector2 p) { return Disk(p, Centre(diameter), r); });
}

std::shared_ptr<Sprite> Ring(int diameter, float thickness) {
  // This is the middle of the band. For a diameter of 64 and thickness 6 it is 28, so the ring
  // runs from 25 to 31.
  const float r = diameter * 0.5f - 1 - thickness * 0.5f;
  return Square(diameter, [=](Vector2 p) {
    return std::abs(Disk(p, Centre(diameter), r)) - thickness * 0.5f;
  });
}

std::shared_ptr<Sprite> Glow(int diameter, float falloff) {
  auto texture = Texture2D::Create(diameter, diameter);
  const float r = diameter * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float d = glm::length(Vector2(x + 0.5f, y + 0.5f) - Vector2(r)) / r;
      // The clamp keeps the corners, which lie beyond the radius, at zero. With a falloff of 2,
      // halfway out gives 0.25.
      const float a = std::pow(Math::Clamp01(1 - d), falloff);
      texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)});
    }
  }
  return Sprite::Create(texture);
}

std::shared_ptr<Sprite> SoftBar(int width, int height) {
  auto texture = Texture2D::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = std::abs((x + 0.5f) / width * 2 - 1);
      // Flattens out at the centre and at both sides, so no hard edge shows. Halfway to a side,
      // 0.75 squared gives about 0.56.
      const float a = (1 - u * u) * (1 - u * u);
      texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)});
    }
  }
  return Sprite::Create(texture);
}

std::shared_ptr<Sprite> Star(int size, int points, float innerRatio) {
  std::vector<Vector2> v;
  const float outer = size * 0.5f - 1, inner = outer * innerRatio;
  // Tips and notches alternate, starting with a tip at the top; five points make ten vertices 36
  // degrees apart. points must be at least 1, since Polygon reads the first vertex.
  for (int i = 0; i < points * 2; ++i) {
    const float angle = Math::Pi * 0.5f + i * Math::Pi / points;
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(Centre(size) + r * Vector2(std::cos(angle), std::sin(angle)));
  }
  return Square(size, [v](Vector2 p) { return Polygon(p, v); });
}

std::shared_ptr<Sprite> Heart(int size) {
  std::vector<Vector2> v;
  const float scale = (size - 2) / 34.0f;
  for (int i = 0; i < 96; ++i) {
    const float t = i * 2 * Math::Pi / 96;
    // A whole exponent lets pow take negative sines and keep their sign, which forms the left
    // half.
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve reaches down to -17 but less far up, so adding 2 roughly centres it. For a size of
    // 70 the scale is 2, and the heart spans 3 to 67 across.
    v.push_back(Centre(size) + scale * Vector2(x, y + 2));
  }
  return Square(size, [v](Vector2 p) { return Polygon(p, v); });
}

std::shared_ptr<Sprite> PlayIcon(int size) {
  const float s = static_cast<float>(size);
  const std::vector<Vector2> v{
      {s * 0.22f, s * 0.12f}, {s * 0.88f, s * 0.5f}, {s * 0.22f, s * 0.88f}};
  // Adding half a pixel pulls the edge inwards by that much.
  return Square(size, [v](Vector2 p) { return Polygon(p, v) + 0.5f; });
}

std::shared_ptr<Sprite> PauseIcon(int size) {
  const float s = static_cast<float>(size);
  return Square(size, [s](Vector2 p) {
    const Vector2 half{s * 0.12f, s * 0.36f};
    // The bars cover 0.20 to 0.44 and 0.56 to 0.80 of the width.
    return std::min(Box(p, {s * 0.32f, s * 0.5f}, half, s * 0.04f),
                    Box(p, {s * 0.68f, s * 0.5f}, half, s * 0.04f));
  });
}

std::shared_ptr<Sprite> CheckIcon(int size) {
  const float s = static_cast<float>(size);
  return Square(size, [s](Vector2 p) {
    const float w = s * 0.07f;
    return std::min(Segment(p, {s * 0.18f, s * 0.52f}, {s * 0.4f, s * 0.28f}, w),
                    Segment(p, {s * 0.4f, s * 0.28f}, {s * 0.84f, s * 0.76f}, w));
  });
}

std::shared_ptr<Sprite> CrossIcon(int size) {
  const float s = static_cast<float>(size);
  return Square(size, [s](Vector2 p) {
    const float w = s * 0.07f, a = s * 0.2f, b = s * 0.8f;
    return std::min(Segment(p, {a, a}, {b, b}, w), Segment(p, {a, b}, {b, a}, w));
  });
}

std::shared_ptr<Sprite> KeyIcon(int size) {
  const float s = static_cast<float>(size);
  return Square(size, [s](Vector2 p) {
    // A ring from 0.10 to 0.22 around its centre. The shaft starts about 0.17 from that centre,
    // inside the band, so the two join.
    const float bow = std::abs(Disk(p, {s * 0.3f, s * 0.62f}, s * 0.16f)) - s * 0.06f;
    const float shaft = Segment(p, {s * 0.42f, s * 0.5f}, {s * 0.86f, s * 0.2f}, s * 0.055f);
    const float tooth1 = Segment(p, {s * 0.7f, s * 0.31f}, {s * 0.62f, s * 0.2f}, s * 0.05f);
    const float tooth2 = Segment(p, {s * 0.8f, s * 0.24f}, {s * 0.73f, s * 0.13f}, s * 0.05f);
    return std::min({bow, shaft, tooth1, tooth2});
  });
}

std::shared_ptr<Sprite> MusicNoteIcon(int size) {
  const float s = static_cast<float>(size);
  return Square(size, [s](Vector2 p) {
    const float head1 = Disk(p, {s * 0.3f, s * 0.25f}, s * 0.13f);
    const float head2 = Disk(p, {s * 0.72f, s * 0.33f}, s * 0.13f);
    // Each stem starts at the height of its head's centre and ends at the beam, so the parts
    // overlap without gaps.
    const float stem1 = Box(p, {s * 0.41f, s * 0.52f}, {s * 0.035f, s * 0.27f}, 0);
    const float stem2 = Box(p, {s * 0.83f, s * 0.6f}, {s * 0.035f, s * 0.27f}, 0);
    const float beam = Segment(p, {s * 0.41f, s * 0.78f}, {s * 0.83f, s * 0.86f}, s * 0.06f);
    return std::min({head1, head2, stem1, stem2, beam});
  });
}

std::shared_ptr<Sprite> Disc(int size) {
  const float s = static_cast<float>(size);
  return Square(size, [s](Vector2 p) {
    const Vector2 c{s * 0.5f, s * 0.5f};
    const float outer = Disk(p, c, s * 0.5f - 1);
    const float hole = -Disk(p, c, s * 0.08f);
    const float groove = -(std::abs(Disk(p, c, s * 0.3f)) - s * 0.012f);
    // Keeps pixels that are within the rim and outside both the hole and the groove. At size 100
    // the hole has radius 8 and the groove runs from 28.8 to 31.2.
    return std::max({outer, hole, groove});
  });
}

std::shared_ptr<Sprite> VerticalGradient(int width, int height, Color top, Color bottom) {
  auto texture = Texture2D::Create(width, height);
  for (int y = 0; y < height; ++y) {
    // Dividing by height - 1 makes the last row exactly the bottom colour. A single row takes the
    // top colour instead of dividing by zero.
    const Color32 c = ToColor32(Color::Lerp(top, bottom, height > 1 ? y / (height - 1.0f) : 0));
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, c);
  }
  return Sprite::Create(texture);
}

std::shared_ptr<Sprite> Grid(int size, int cells, float lineWidth) {
  const float cell = static_cast<float>(size) / std::max(cells, 1);
  return Square(size, [=](Vector2 p) {
    // Distance to the nearest multiple of cell: with cells of 16, x = 30 gives fmod(38, 16) - 8 =
    // -2, so 2 pixels from the line at 32. Lines on the picture's border show only their inner
    // half.
    const float dx = std::abs(std::fmod(p.x + cell * 0.5f, cell) - cell * 0.5f);
    const float dy = std::abs(std::fmod(p.y + cell * 0.5f, cell) - cell * 0.5f);
    return std::min(dx, dy) - lineWidth * 0.5f;
  });
}

}  // namespace Quorvel::Engine::Pictures
