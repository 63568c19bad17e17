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
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a};
}

// Heights in pixels from the frame's bottom row.
constexpr float kBaseY = 22;  // centre of the base plate the hull sits on
constexpr float kBaseHalfHeight = 8;
constexpr float kHullBottom = 22;
constexpr float kHullHeight = 36;
constexpr float kBarrelInset = 10;  // how far the barrels sink into the hull
// The halo fades to nothing this many pixels before the frame's edge.
constexpr float kClearMargin = 6;
constexpr float kFadeBand = 22;

// 1 well inside the frame, falling smoothly to 0 at kClearMargin from any edge.
float EdgeFade(float x, float y, float size) {
  const float edge = std::min({x, y, size - x, size - y}) - kClearMargin;
  const float t = std::clamp(edge / kFadeBand, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

GunFrameMask DrawGunMask(const GunLook& look, const GunPose& pose, int size) {
  GunFrameMask mask;
  mask.size = size;
  const auto count = static_cast<std::size_t>(size * size);
  mask.glow.assign(count, 0);
  mask.body.assign(count, 0);
  mask.light.assign(count, 0);
  mask.flash.assign(count, 0);

  const float frame = static_cast<float>(size);
  const float mid = 0.5f * frame;
  const float hullY = kHullBottom + 0.5f * kHullHeight;
  const float barrelBottom = kHullBottom + kHullHeight - kBarrelInset - pose.recoil;
  const float barrelY = barrelBottom + 0.5f * look.barrelLength;
  const float tipY = barrelBottom + look.barrelLength;
  const float spacing = look.barrels > 1 ? look.barrelHalfWidth * 1.6f : 0;
  const float collar = look.barrelHalfWidth + 4;

  for (int row = 0; row < size; ++row) {
    const float y = static_cast<float>(size - 1 - row) + 0.5f;
    for (int col = 0; col < size; ++col) {
      const float x = static_cast<float>(col) + 0.5f;
      // A wide base plate under a hull that narrows towards its top.
      const float taper = 1 - 0.25f * std::clamp((y - kHullBottom) / kHullHeight, 0.0f, 1.0f);
      const float hull = std::min(
          RoundBox(mid + (x - mid) / taper, y, mid, hullY, look.bodyHalfWidth, 0.5f * kHullHeight,
                   18),
          RoundBox(x, y, mid, kBaseY, look.bodyHalfWidth + 6, kBaseHalfHeight, kBaseHalfHeight));
      float barrel = 1e9f;
      float core = 1e9f;
      float muzzle = 1e9f;
      for (int b = 0; b < look.barrels; ++b) {
        const float bx = mid + (look.barrels > 1 ? (b == 0 ? -spacing : spacing) : 0);
        barrel = std::min({barrel,
                           RoundBox(x, y, bx, barrelY, look.barrelHalfWidth,
                                    0.5f * look.barrelLength, 0.6f * look.barrelHalfWidth),
                           RoundBox(x, y, bx, tipY - 4, collar, 4, 3)});
        core = std::min(core, RoundBox(x, y, bx, barrelY, look.barrelHalfWidth * 0.3f,
                                       0.5f * look.barrelLength - 8, 2));
        // The bore, seen from above and behind as a flat ellipse at the tip.
        const float ex = (x - bx) / (0.75f * look.barrelHalfWidth);
        const float ey = (y - tipY + 4) / 4.0f;
        muzzle = std::min(muzzle, (std::hypot(ex, ey) - 1) * 4);
      }
      const float shape = std::min(hull, barrel);
      const auto i = static_cast<std::size_t>(row * size + col);
      mask.body[i] = Cover(shape);
      // Rims light the edges; the barrel's core, the bore and a band across the hull glow.
      const float rim = Cover(shape) * std::clamp((shape + 4.5f) / 4.5f, 0.0f, 1.0f);
      const float band = Cover(std::abs(y - (hullY + 4)) - 3.5f) * Cover(hull + 8);
      mask.light[i] =
          std::clamp(rim * 0.85f + Cover(core) + Cover(muzzle) + band * 0.7f, 0.0f, 1.0f);
      const float dx = x - mid;
      const float dy = y - tipY;
      const float fade = EdgeFade(x, y, frame);
      const float halo = std::exp(-std::max(shape, 0.0f) / 10.0f) * 0.8f;
      const float bore = std::exp(-std::hypot(dx, dy) / 12.0f) * 0.6f;
      mask.glow[i] = std::min(pose.glow * (halo + bore), 1.0f) * fade;
      const float radius = 7 + 17 * pose.flash;
      // Spikes reach at most 1.8 radii from the muzzle.
      if (pose.flash > 0 && dx * dx + dy * dy < 3.3f * radius * radius) {
        const float spikes = std::pow(std::abs(std::cos(2 * std::atan2(dy, dx))), 8.0f);
        const float reach = std::hypot(dx, dy) / (radius * (1 + 0.8f * spikes));
        mask.flash[i] = pose.flash * std::clamp(1 - reach, 0.0f, 1.0f) * fade;
      }
    }
  }
  return mask;
}

std::shared_ptr<Engine::Sprite> PaintGunFrame(const GunFrameMask& mask, float pixelsPerUnit) {
  auto texture = Engine::Texture2D::Create(mask.size, mask.size);
  const Color deep{0.5f, 0.5f, 0.52f, 1};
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
