/*
 * Paints pictures in code, pixel by pixel: a texture is created, filled, applied and wrapped in a
 * sprite. The drawn shapes turn a distance or height into brightness and alpha through curves that
 * give soft edges. Nothing is cached here, so a repeated call paints again.
 */
#include "game/scenery/ThemePictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Quorvel::ThemePictures {

namespace {

// Moves each channel the given share of the way to white: 0.2 at t 0.5 becomes 0.6. Keep t within
// 0 to 1, as nothing here clamps it.
Engine::Color Lighter(const Engine::Color& color, float t) {
  return {color.r + (1 - color.r) * t, color.g + (1 - color.g) * t, color.b + (1 - color.b) * t,
          color.a};
}

// Eases in and out between 0 and 1, with 0.25 giving about 0.16; the callers rely on the clamp for
// values outside that range.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::shared_ptr<Engine::Sprite> Tinted(const Engine::Sprite& picture, const Engine::Color& color) {
  const Engine::Texture2D& source = *picture.texture();
  auto texture = Engine::Texture2D::Create(source.width(), source.height());
  for (std::size_t i = 0; i < source.pixels().size(); ++i) {
    texture->pixels()[i] = Engine::ToColor32(Engine::ToColor(source.pixels()[i]) * color);
  }
  texture->Apply();
  // Rect, pivot and border can be taken over unchanged because the copy has the source's size.
  return Engine::Sprite::Create(texture, picture.rect(), picture.pivot(), picture.pixelsPerUnit(),
                                picture.border());
}

std::shared_ptr<Engine::Sprite> GlowingDisc(int diameter, const Engine::Color& color,
                                            float pixelsPerUnit) {
  auto texture = Engine::Texture2D::Create(diameter, diameter);
  const float radius = 0.5f * static_cast<float>(diameter);
  const float disc = 0.6f * radius;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const float r =
          std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
      // One pixel of soft edge: half covered where r equals the disc radius, 38.4 for a diameter
      // of 128.
      const float cover = std::clamp(disc - r + 0.5f, 0.0f, 1.0f);
      const float core = 0.55f * std::pow(std::clamp(1 - r / disc, 0.0f, 1.0f), 2.0f);
      const float rim = 0.45f * Smooth(1 - std::abs(r - (disc - 3)) / 3);
      // Falls to 0 at the picture's edge, so the square corners stay clear.
      const float halo =
          0.75f * std::pow(std::clamp(1 - (r - disc) / (radius - disc), 0.0f, 1.0f), 2.5f);
      const Engine::Color lit = Lighter(color, core + rim);
      // The halo fills just what the disc leaves open: at the disc's edge 0.5 + 0.5 * 0.75 gives
      // 0.875.
      const float alpha = cover + (1 - cover) * halo;
      texture->SetPixel(x, y, Engine::ToColor32(Engine::WithAlpha(lit, color.a * alpha)));
    }
  }
  texture->Apply();
  return Engine::Sprite::Create(texture, {}, pixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> GatePanel(int width, int height, const Engine::Color& color,
                                          float pixelsPerUnit) {
  auto texture = Engine::Texture2D::Create(width, height);
  const float bar = 0.16f * static_cast<float>(height);
  const float stripe = 0.125f * static_cast<float>(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float fy = static_cast<float>(y) + 0.5f;
      const float edge = std::min(fy, static_cast<float>(height) - fy);
      // Full within the bar and gone 2 pixels past it: for height 32, from 5.12 to 7.12.
      const float bars = Smooth(1 - (edge - bar) / 2);
      // Half of fy is added to x, so the stripes slant by one pixel every two rows.
      const float phase = std::fmod(static_cast<float>(x) + 0.5f + 0.5f * fy, stripe) / stripe;
      const float stripes = 0.25f * Smooth(1 - std::abs(phase - 0.5f) * 6);
      const float alpha = std::max(bars, 0.3f + stripes);
      const Engine::Color lit = Lighter(color, 0.5f * bars + stripes);
      texture->SetPixel(x, y, Engine::ToColor32(Engine::WithAlpha(lit, color.a * alpha)));
    }
  }
  texture->Apply();
  return Engine::Sprite::Create(texture, {}, pixelsPerUnit);
}

std::shared_ptr<Engine::Sprite> SkyWithHorizon(int height, const Engine::Color& top,
                                               const Engine::Color& bottom,
                                               const Engine::Color& glow, float horizon) {
  constexpr int kWidth = 4;
  constexpr float kBandHeight = 0.12f;
  auto texture = Engine::Texture2D::Create(kWidth, height);
  const Engine::Color light = Lighter(glow, 0.25f);
  for (int y = 0; y < height; ++y) {
    // Row 0 is the top, with above at 1; the inner max avoids a division by zero for a height of
    // 1.
    const float above = 1 - static_cast<float>(y) / static_cast<float>(std::max(height - 1, 1));
    // At and below the horizon the mix is a flat 0.6; 0.12 above it about 0.22 is left.
    const float band = 0.6f * std::exp(-std::max(above - horizon, 0.0f) / kBandHeight);
    const Engine::Color sky = Engine::Color::Lerp(bottom, top, above);
    const Engine::Color32 c = Engine::ToColor32(Engine::Color::Lerp(sky, light, band));
    for (int x = 0; x < kWidth; ++x) texture->SetPixel(x, y, c);
  }
  texture->Apply();
  return Engine::Sprite::Create(texture);
}

std::shared_ptr<Engine::Sprite> EdgeGlow(int width, int height, const Engine::Color& color) {
  auto texture = Engine::Texture2D::Create(width, height);
  const float band = 0.18f * static_cast<float>(std::min(width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The outermost pixels have distance 0 and full glow; with a shorter side of 100 the band is
      // 18 pixels, and 9 pixels in a quarter is left.
      const float edge = static_cast<float>(std::min({x, y, width - 1 - x, height - 1 - y}));
      const float glow = std::pow(std::clamp(1 - edge / band, 0.0f, 1.0f), 2.0f);
      texture->SetPixel(x, y, Engine::ToColor32(Engine::WithAlpha(color, color.a * glow)));
    }
  }
  texture->Apply();
  return Engine::Sprite::Create(texture);
}

}  // namespace Quorvel::ThemePictures
