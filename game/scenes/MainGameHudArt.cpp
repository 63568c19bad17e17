/*
 * Paints the HUD's pictures pixel by pixel into new textures and returns them as sprites in one
 * HudArt. DrawHudArt is the only function callable from outside; the helpers above it keep no
 * state between calls, so each call paints the whole set again. Text is rendered white by the font
 * library, measured for distance to its edge, then coloured and outlined in one pass. Cracked
 * glass is built from many short line segments written into the alpha channel of one texture.
 * Texture rows count from the top, while the crack geometry has y pointing up and is flipped when
 * written.
 */
#include "game/scenes/MainGameHudArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture2D.h"

namespace Quorvel::Tarvona {

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Texture2D;
using Engine::Vector2;

// The ramp from top to bottom runs over the whole padded picture, not just the letter, so the
// letter's own first row is already slightly past the top colour. Both sizes are in pixels.
struct GlyphLook {
  Color top, bottom, outline;
  int pixelSize;
  int outlineWidth;
};

// Distance in pixels from each pixel to the nearest one the glyph covers at least half, by two
// chamfer passes (steps of 1 and 1.4): a round outline of any width in time linear in pixels.
std::vector<float> DistanceToFace(const std::vector<float>& face, int w, int h) {
  // Larger than any distance in a glyph picture. If no pixel is covered by half, every distance
  // stays near this value and no outline appears.
  constexpr float kFar = 1e6f, kDiagonal = 1.4142f;
  std::vector<float> d(face.size());
  for (std::size_t i = 0; i < face.size(); ++i) d[i] = face[i] >= 0.5f ? 0 : kFar;
  const auto at = [&](int x, int y) -> float& { return d[static_cast<std::size_t>(y * w + x)]; };
  // The first pass runs down and to the right and reads just the neighbours it has already
  // settled: left, above and the two upper diagonals. A pixel two to the right of and one below a
  // covered pixel gets 1 + 1.4142 = 2.4142.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float& v = at(x, y);
      if (x > 0) v = std::min(v, at(x - 1, y) + 1);
      if (y > 0) {
        v = std::min(v, at(x, y - 1) + 1);
        if (x > 0) v = std::min(v, at(x - 1, y - 1) + kDiagonal);
        if (x + 1 < w) v = std::min(v, at(x + 1, y - 1) + kDiagonal);
      }
    }
  }
  // The second pass runs backwards to bring in distances from the right and from below. Both
  // passes are needed, since the first alone leaves pixels above and to the left of the face far
  // too distant.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = w - 1; x >= 0; --x) {
      float& v = at(x, y);
      if (x + 1 < w) v = std::min(v, at(x + 1, y) + 1);
      if (y + 1 < h) {
        v = std::min(v, at(x, y + 1) + 1);
        if (x + 1 < w) v = std::min(v, at(x + 1, y + 1) + kDiagonal);
        if (x > 0) v = std::min(v, at(x - 1, y + 1) + kDiagonal);
      }
    }
  }
  return d;
}

// A white glyph becomes a face with a vertical colour ramp inside a rounded dark outline.
std::shared_ptr<Engine::Sprite> Glyph(Engine::FontLibrary& fonts, const std::string& text,
                                      const GlyphLook& look) {
  Engine::TextStyle style;
  style.font = Engine::FontLibrary::DefaultBoldFont();
  style.pixelSize = look.pixelSize;
  const std::shared_ptr<Texture2D> white = fonts.Render(text, style);
  // With no rendered text there is nothing to measure, so the caller gets nullptr instead of a
  // blank sprite.
  if (!white) return nullptr;
  // The extra pixel leaves room for the outline's soft edge. With an outline of 5 the padding is
  // 6, so the border pixels are at least 6 from the face and stay transparent. It also keeps h
  // above 1 for the division by h - 1 below.
  const int pad = look.outlineWidth + 1;
  const int w = white->width() + 2 * pad, h = white->height() + 2 * pad;
  std::vector<float> face(static_cast<std::size_t>(w * h), 0);
  for (int y = 0; y < white->height(); ++y) {
    for (int x = 0; x < white->width(); ++x) {
      face[static_cast<std::size_t>((y + pad) * w + x + pad)] = white->GetPixel(x, y).a / 255.0f;
    }
  }
  const std::vector<float> distance = DistanceToFace(face, w, h);
  auto picture = Texture2D::Create(w, h);
  const float width = static_cast<float>(look.outlineWidth);
  for (int y = 0; y < h; ++y) {
    const Color ramp = Color::Lerp(look.top, look.bottom, static_cast<float>(y) / (h - 1));
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * w + x);
      // Full strength up to half a pixel inside the outline's width, then a fade one pixel wide.
      // For a width of 5, a distance of 4 gives 1, 5 gives 0.5 and 6 gives 0.
      const float edge = std::clamp(width + 0.5f - distance[i], 0.0f, 1.0f);
      const float inside = face[i];
      // Half-covered edge pixels mix the outline's colour with the face's, and the larger of the
      // two alphas wins, so no see-through seam opens between face and outline.
      Color c = Color::Lerp(look.outline, ramp, inside);
      c.a = std::max(edge * look.outline.a, inside);
      picture->SetPixel(x, y, Engine::ToColor32(c));
    }
  }
  return Engine::Sprite::Create(picture);
}

// The index in the result is the digit itself. A digit that could not be rendered keeps its place
// as nullptr, so the list has ten entries either way.
std::vector<std::shared_ptr<Engine::Sprite>> Digits(Engine::FontLibrary& fonts,
                                                    const GlyphLook& look) {
  std::vector<std::shared_ptr<Engine::Sprite>> digits;
  for (int d = 0; d < 10; ++d) digits.push_back(Glyph(fonts, std::to_string(d), look));
  return digits;
}

// Adds a bright, anti-aliased line of `width` pixels from a to b (y up).
void Crack(Texture2D& picture, Vector2 a, Vector2 b, float width) {
  const int h = picture.height();
  // Only the segment's bounding box, widened by the line and one pixel, is visited. Clamping it to
  // the picture lets callers pass segments that run partly or wholly outside.
  const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - width - 1));
  const int x1 = std::min(picture.width() - 1, static_cast<int>(std::max(a.x, b.x) + width + 1));
  const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - width - 1));
  const int y1 = std::min(h - 1, static_cast<int>(std::max(a.y, b.y) + width + 1));
  const Vector2 ba = b - a;
  // The floor keeps the division below finite when a and b are the same point.
  const float length2 = std::max(glm::dot(ba, ba), 1e-4f);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vector2 p{x + 0.5f, y + 0.5f};
      // t is the nearest point's place along the segment, 0 at a and 1 at b. Clamping it rounds
      // the ends.
      const float t = std::clamp(glm::dot(p - a, ba) / length2, 0.0f, 1.0f);
      const float d = glm::length(p - a - ba * t) - width * 0.5f;
      // The line fades to half strength towards b, so the order of the end points matters.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f) * (1 - 0.5f * t);
      if (coverage <= 0) continue;
      const int row = h - 1 - y;
      Color32 c = picture.GetPixel(x, row);
      // Taking the larger alpha keeps crossing cracks from adding up. The peak is 235 at a and 117
      // at b.
      c.a = static_cast<std::uint8_t>(std::max<float>(c.a, coverage * 235));
      picture.SetPixel(x, row, c);
    }
  }
}

// Cracks that run out from an impact point and fork, with rings around the impact. The pattern
// comes from its own seed, so drawing it leaves the game's random sequence alone.
std::shared_ptr<Engine::Sprite> CrackedGlass(int width, int height, Vector2 impactFraction,
                                             unsigned seed) {
  // The pale colour is set once with zero alpha, and Crack changes alpha alone, so transparent
  // pixels next to a crack share its colour when the picture is scaled.
  auto picture = Texture2D::Create(width, height, {235, 245, 255, 0});
  const Vector2 impact = impactFraction * Vector2(width, height);
  // Lengths below are for a picture 360 wide. At 240 the scale is 2/3, so a 48 pixel ring radius
  // becomes 32.
  const float scale = static_cast<float>(width) / 360;
  unsigned state = seed;
  // Gives the top 24 bits as a float from 0 up to, but not including, 1. Each call advances the
  // state, so adding, removing or reordering calls changes the rest of the pattern.
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  const int rays = 11;
  for (int i = 0; i < rays; ++i) {
    // Each ray starts somewhere in the first 60% of its own eleventh of the circle, so two rays
    // never start at the same angle.
    float angle = (i + next() * 0.6f) * 6.2831853f / rays;
    Vector2 at = impact;
    float step = (28 + next() * 20) * scale;
    float widthPx = 3.2f * scale;
    for (int piece = 0; piece < 9; ++piece) {
      angle += (next() - 0.5f) * 0.5f;
      const Vector2 to = at + Vector2(std::cos(angle), std::sin(angle)) * step;
      Crack(*picture, at, to, widthPx);
      if (next() < 0.35f) {
        const float fork = angle + (next() < 0.5f ? -0.7f : 0.7f);
        Crack(*picture, to, to + Vector2(std::cos(fork), std::sin(fork)) * step * 0.8f,
              widthPx * 0.7f);
      }
      at = to;
      // Pieces grow while they thin. Nine of them add up to about 12.5 first steps, which can
      // carry a ray past the picture's edge, where Crack clips it.
      step *= 1.08f;
      widthPx = std::max(1.2f * scale, widthPx * 0.88f);
    }
  }
  for (float radius : {22 * scale, 48 * scale}) {
    Vector2 last = impact + Vector2(radius, 0);
    for (int s = 1; s <= 14; ++s) {
      const float a = s * 6.2831853f / 14;
      // Each corner lies between 0.85 and 1.15 of the radius, which makes the ring look broken
      // rather than round.
      const float wobble = radius * (0.85f + 0.3f * next());
      const Vector2 p = impact + Vector2(std::cos(a), std::sin(a)) * wobble;
      Crack(*picture, last, p, 1.6f * scale);
      last = p;
    }
  }
  return Engine::Sprite::Create(picture);
}

// Multiplies every channel, alpha included, into a new texture. A white source takes the tint's
// colour exactly, and the source sprite remains usable with its own colours.
std::shared_ptr<Engine::Sprite> Tinted(const Engine::Sprite& white, Color color) {
  const Texture2D& source = *white.texture();
  auto picture = Texture2D::Create(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      picture->SetPixel(x, y, Engine::ToColor32(Engine::ToColor(source.GetPixel(x, y)) * color));
    }
  }
  return Engine::Sprite::Create(picture);
}

// A gold star on a soft halo of its own colour.
std::shared_ptr<Engine::Sprite> HaloStar(int size, Color color) {
  const auto star = Engine::Pictures::Star(size - size / 4);
  const auto halo = Engine::Pictures::Glow(size, 1.4f);
  auto picture = Texture2D::Create(size, size);
  // Centres the star in the halo: at size 56 the star is asked for at 42, leaving 7 on each side.
  const int offset = size / 8;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color c =
          Engine::ToColor(halo->texture()->GetPixel(x, y)) * Color{color.r, color.g, color.b, 0.6f};
      const int sx = x - offset, sy = y - offset;
      const Texture2D& face = *star->texture();
      if (sx >= 0 && sy >= 0 && sx < face.width() && sy < face.height()) {
        // The star's alpha is used purely as a mask; its colour comes from the argument.
        const float a = face.GetPixel(sx, sy).a / 255.0f;
        c = Color::Lerp(c, Color{color.r, color.g, color.b, 1}, a);
        c.a = std::max(c.a, a);
      }
      picture->SetPixel(x, y, Engine::ToColor32(c));
    }
  }
  return Engine::Sprite::Create(picture);
}

}  // namespace

// The two looks differ in size, ramp and outline, and the combo's "x" shares the look of its
// digits so that they match side by side.
HudArt DrawHudArt(Engine::FontLibrary& fonts) {
  HudArt art;
  const GlyphLook score{{1, 1, 1, 1}, {1, 0.78f, 0.3f, 1}, {0.16f, 0.04f, 0.3f, 0.95f}, 64, 5};
  const GlyphLook combo{
      {1, 0.95f, 0.55f, 1}, {1, 0.45f, 0.2f, 1}, {0.25f, 0.02f, 0.15f, 0.95f}, 48, 4};
  art.scoreDigits = Digits(fonts, score);
  art.comboDigits = Digits(fonts, combo);
  art.comboX = Glyph(fonts, "x", combo);
  art.pill = Engine::Pictures::RoundedRect(64, 64, 31);
  art.circle = Engine::Pictures::Circle(64);
  art.ring = Engine::Pictures::Ring(128, 10);
  art.glow = Engine::Pictures::Glow(128, 1.6f);
  art.softBar = Engine::Pictures::SoftBar(128, 32);
  const Color gold{1, 0.82f, 0.28f, 1};
  art.star = Engine::Pictures::Star(64);
  // Reads the white star drawn just above, so that one must exist first.
  art.starLit = Tinted(*art.star, gold);
  art.starFull = HaloStar(56, gold);
  art.heart = Engine::Pictures::Heart(64);
  const auto key = Engine::Pictures::KeyIcon(64);
  art.keyEmpty = Tinted(*key, {1, 1, 1, 0.25f});
  art.keyFull = Tinted(*key, gold);
  art.coinFace = Engine::Pictures::Disc(64);
  // A third of the canvas's resolution: the cracks are soft lines that scale up well.
  art.crackedGlass = {CrackedGlass(240, 427, {0.7f, 0.64f}, 11),
                      CrackedGlass(240, 427, {0.26f, 0.47f}, 23),
                      CrackedGlass(240, 427, {0.56f, 0.23f}, 37)};
  return art;
}

}  // namespace Quorvel::Tarvona
