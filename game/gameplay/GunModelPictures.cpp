#include "game/gameplay/GunModelPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"

namespace Quorvel::Tarvona {

namespace {

using Engine::Color;

// Signed distance to a box with rounded corners centred at c, half size h, corner radius r.
float RoundBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
  const float qx = std::abs(x - cx) - hx + r;
  const float qy = std::abs(y - cy) - hy + r;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Straight-alpha "over".
Color Over(const Color& top, const Color& under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Color Toward(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
          from.b + (to.b - from.b) * t, from.a};
}

constexpr float kHullBottom = 12;
constexpr float kHullHeight = 38;

}  // namespace

GunFrameMask DrawGunMask(const GunLook& look, const GunPose& pose, int size) {
  GunFrameMask mask;
  mask.size = size;
  const auto count = static_cast<std::size_t>(size * size);
  mask.glow.assign(count, 0);
  mask.body.assign(count, 0);
  mask.light.assign(count, 0);
  mask.flash.assign(count, 0);

  const float mid = 0.5f * static_cast<float>(size);
  const float hullY = kHullBottom + 0.5f * kHullHeight;
  const float barrelY = kHullBottom + kHullHeight - 6 + 0.5f * look.barrelLength - pose.recoil;
  const float spacing = look.barrels > 1 ? look.barrelHalfWidth * 1.6f : 0;
  const float tipY = barrelY + 0.5f * look.barrelLength + 4;

  for (int row = 0; row < size; ++row) {
    const float y = static_cast<float>(size - 1 - row) + 0.5f;
    for (int col = 0; col < size; ++col) {
      const float x = static_cast<float>(col) + 0.5f;
      // The hull narrows towards its top.
      const float taper = 1 - 0.3f * std::clamp((y - kHullBottom) / kHullHeight, 0.0f, 1.0f);
      const float hull =
          RoundBox(mid + (x - mid) / taper, y, mid, hullY, look.bodyHalfWidth,
                   0.5f * kHullHeight, 12);
      float barrel = 1e9f;
      float core = 1e9f;
      for (int b = 0; b < look.barrels; ++b) {
        const float bx = mid + (look.barrels > 1 ? (b == 0 ? -spacing : spacing) : 0);
        barrel = std::min(barrel, RoundBox(x, y, bx, barrelY, look.barrelHalfWidth,
                                           0.5f * look.barrelLength, look.barrelHalfWidth));
        core = std::min(core, RoundBox(x, y, bx, barrelY + 4, look.barrelHalfWidth * 0.3f,
                                       0.5f * look.barrelLength - 6, 2));
      }
      const float shape = std::min(hull, barrel);
      const auto i = static_cast<std::size_t>(row * size + col);
      mask.body[i] = Cover(shape);
      // Rims light the edges; the barrel's core and a band across the hull glow from inside.
      const float rim = Cover(shape) * std::clamp((shape + 3.5f) / 3.5f, 0.0f, 1.0f);
      const float band = Cover(std::abs(y - (hullY + 4)) - 2.5f) * Cover(hull + 6);
      mask.light[i] = std::clamp(rim * 0.8f + Cover(core) + band * 0.7f, 0.0f, 1.0f);
      if (shape < 48) mask.glow[i] = pose.glow * std::exp(-std::max(shape, 0.0f) / 9.0f) * 0.75f;
      const float dx = x - mid;
      const float dy = y - tipY;
      const float radius = 6 + 16 * pose.flash;
      // Spikes reach at most 1.8 radii from the muzzle.
      if (pose.flash > 0 && dx * dx + dy * dy < 3.3f * radius * radius) {
        const float spikes = std::pow(std::abs(std::cos(2 * std::atan2(dy, dx))), 8.0f);
        const float reach = std::hypot(dx, dy) / (radius * (1 + 0.8f * spikes));
        mask.flash[i] = pose.flash * std::clamp(1 - reach, 0.0f, 1.0f);
      }
    }
  }
  return mask;
}

std::shared_ptr<Engine::Sprite> PaintGunFrame(const GunFrameMask& mask, float pixelsPerUnit) {
  auto texture = Engine::Texture2D::Create(mask.size, mask.size);
  const Color deep{0.4f, 0.4f, 0.42f, 1};
  const Color lit{1, 1, 1, 1};
  for (std::size_t i = 0; i < mask.body.size(); ++i) {
    Color pixel{1, 1, 1, std::min(mask.glow[i], 1.0f)};
    pixel = Over(Engine::WithAlpha(Toward(deep, lit, mask.light[i]), mask.body[i]), pixel);
    pixel = Over(Engine::WithAlpha(lit, mask.flash[i]), pixel);
    texture->pixels()[i] = Engine::ToColor32(pixel);
  }
  texture->Apply();
  return Engine::Sprite::Create(std::move(texture), {}, pixelsPerUnit);
}

}  // namespace Quorvel::Tarvona
