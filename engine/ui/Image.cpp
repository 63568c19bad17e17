/*
 * Turns an image into quads or a triangle fan for the draw list. Populate leaves early when the
 * final alpha is zero, fits the rectangle through DrawRect, then picks the sliced, filled or plain
 * path. Positions inside the rectangle are fractions from the bottom left, and the sprite's UV
 * maps the same fractions to its texture, so a partial fill cuts the picture instead of squeezing
 * it. Without a sprite the shape is drawn untextured.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace Quorvel::Engine {

namespace {
constexpr float kRadialStepRadians = 5 * Math::Deg2Rad;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rt = rectTransform();
  // With both anchors on one point, the size delta is the whole size. A sprite 200 pixels wide at
  // 50 pixels per unit becomes 400 wide.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(sprite->rect().size() * (100.0f / sprite->pixelsPerUnit()));
}

Rect Image::DrawRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect || !sprite || type == Type::Sliced) return r;
  const Vector2 s = sprite->rect().size();
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float aspect = s.x / s.y;
  const Vector2 c = r.center();
  // The longer side is cut and the centre kept: a square sprite in a 200 by 100 rectangle is drawn
  // 100 by 100.
  if (r.width / r.height > aspect) {
    r.width = r.height * aspect;
  } else {
    r.height = r.width / aspect;
  }
  r.x = c.x - r.width * 0.5f;
  r.y = c.y - r.height * 0.5f;
  return r;
}

void Image::Populate(UIDrawContext& context) {
  const Color32 c = DrawColor(context);
  if (c.a == 0) return;
  const Rect r = DrawRect();
  // A sliced image whose sprite has no border ends up as one plain quad, still stretched over the
  // full rectangle.
  if (type == Type::Sliced && sprite && !sprite->border().empty()) {
    PopulateSliced(context, r, c);
  } else if (type == Type::Filled) {
    PopulateFilled(context, r, c);
  } else if (sprite) {
    AddLocalQuad(context, r, sprite->UV(0, 1), sprite->UV(1, 0), c, sprite->texture().get());
  } else {
    AddLocalQuad(context, r, {0, 0}, {1, 1}, c, nullptr);
  }
}

void Image::PopulateSliced(UIDrawContext& context, const Rect& r, Color32 c) const {
  const SpriteBorder& b = sprite->border();
  const Vector2 px = sprite->rect().size();
  // Canvas units per sprite pixel; the lower limit on the multiplier avoids dividing by zero.
  const float unit = 100.0f / sprite->pixelsPerUnit() / std::max(pixelsPerUnitMultiplier, 1e-3f);
  float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
  // Borders wider than the rectangle shrink together, keeping their proportions.
  const float sx = left + right > r.width ? r.width / (left + right) : 1.0f;
  const float sy = bottom + top > r.height ? r.height / (bottom + top) : 1.0f;
  left *= sx, right *= sx, bottom *= sy, top *= sy;
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // Uses the borders before shrinking, so a cramped border is squeezed rather than cropped.
  const float fx[4] = {0, b.left / px.x, 1 - b.right / px.x, 1};
  const float fy[4] = {0, b.bottom / px.y, 1 - b.top / px.y, 1};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      const Rect cell = Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
      // The v fractions are swapped because AddLocalQuad expects uvMin at the top left. Cells
      // without width or height are dropped there.
      AddLocalQuad(context, cell, sprite->UV(fx[i], fy[j + 1]), sprite->UV(fx[i + 1], fy[j]), c,
                   sprite->texture().get());
    }
  }
}

void Image::PopulateFilled(UIDrawContext& context, const Rect& r, Color32 c) const {
  const float fill = Math::Clamp01(fillAmount);
  if (fill <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    PopulateRadial(context, r, c);
    return;
  }
  // The filled part as fractions of the rectangle: 0.25 from the right keeps x from 0.75 to 1.
  // Horizontal fills treat any origin but Right as left, and vertical fills any but Top as bottom.
  float f0x = 0, f1x = 1, f0y = 0, f1y = 1;
  if (fillMethod == FillMethod::Horizontal) {
    if (fillOrigin == FillOrigin::Right)
      f0x = 1 - fill;
    else
      f1x = fill;
  } else {
    if (fillOrigin == FillOrigin::Top)
      f0y = 1 - fill;
    else
      f1y = fill;
  }
  const Rect part = Rect::MinMax({r.xMin() + f0x * r.width, r.yMin() + f0y * r.height},
                                 {r.xMin() + f1x * r.width, r.yMin() + f1y * r.height});
  if (sprite) {
    AddLocalQuad(context, part, sprite->UV(f0x, f1y), sprite->UV(f1x, f0y), c,
                 sprite->texture().get());
  } else {
    AddLocalQuad(context, part, {0, 0}, {1, 1}, c, nullptr);
  }
}

// Collects angles along the sweep, projects each onto the rectangle's edge, and joins neighbouring
// points to the centre as triangles.
void Image::PopulateRadial(UIDrawContext& context, const Rect& r, Color32 c) const {
  const float fill = Math::Clamp01(fillAmount);
  const Vector2 center = r.center();
  const Vector2 half = r.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  float start = 0;
  switch (fillOrigin) {
    case FillOrigin::Bottom:
      start = -Math::Pi * 0.5f;
      break;
    case FillOrigin::Right:
      start = 0;
      break;
    case FillOrigin::Top:
      start = Math::Pi * 0.5f;
      break;
    case FillOrigin::Left:
      start = Math::Pi;
      break;
  }
  // Angles grow anticlockwise from the right, so clockwise is negative: a quarter fill from the
  // top runs from 90 to 0 degrees.
  const float sweep = fill * 2 * Math::Pi * (fillClockwise ? -1.0f : 1.0f);
  // Sample the sweep finely and at every corner, so the edge follows the rectangle exactly.
  std::vector<float> angles;
  // Steps are about 5 degrees at most, so a full turn takes roughly 72.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kRadialStepRadians)));
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  for (int k = 0; k < 4; ++k) {
    const float corner = std::atan2(k < 2 ? half.y : -half.y, k % 2 == 0 ? half.x : -half.x);
    // atan2 answers within half a turn of zero, but the sweep may lie outside that. A full
    // clockwise sweep from the top covers 90 to -270 degrees, where a corner at 135 is found as
    // -225.
    for (float turn = -4 * Math::Pi; turn <= 4 * Math::Pi; turn += 2 * Math::Pi) {
      const float a = corner + turn;
      const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
      // Strict limits leave out the two ends, which the loop above has already added.
      if (a > lo && a < hi) angles.push_back(a);
    }
  }
  // Corners were appended last, so the fan needs sorting; it also makes clockwise sweeps build
  // their triangles in the same rising order.
  std::sort(angles.begin(), angles.end());
  const Matrix4 m = transform().localToWorldMatrix();
  auto vertexAt = [&](Vector2 local) {
    const Vector4 p = m * Vector4(local, 0, 1);
    const Vector2 f = (local - r.min()) / r.size();
    const Vector2 uv = sprite ? sprite->UV(f.x, f.y) : Vector2(0);
    return Vertex2D{{p.x, p.y}, c, uv};
  };
  // The nearer of the vertical and horizontal edges wins. A direction almost parallel to one gets
  // a huge distance instead of a division by zero: at 0 degrees the point lies half.x from the
  // centre.
  auto edgePoint = [&](float a) {
    const Vector2 d{std::cos(a), std::sin(a)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return center + d * std::min(tx, ty);
  };
  std::vector<Vertex2D> triangles;
  const Vertex2D hub = vertexAt(center);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    triangles.push_back(hub);
    triangles.push_back(vertexAt(edgePoint(angles[i])));
    triangles.push_back(vertexAt(edgePoint(angles[i + 1])));
  }
  context.list.AddTriangles(triangles.data(), triangles.size(),
                            sprite ? sprite->texture().get() : nullptr, BlendMode::Alpha);
}

}  // namespace Quorvel::Engine
