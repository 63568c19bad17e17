/*
 * Builds a sprite's quad from its size and pivot and adds it to the batch, which projects and
 * sorts it. The flat path transforms four corners and mirrors by swapping texture coordinates; the
 * camera-facing path hands over a centre, a size and an angle.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/WorldBatch.h"

namespace Quorvel::Engine {

void SpriteRenderer::Render(WorldBatch& batch) const {
  if (!sprite || color.a <= 0) return;
  const Color32 c = ToColor32(color);
  const Transform& t = transform();
  const Vector2 size = sprite->worldSize();
  const Vector2 pivot = sprite->pivot();
  if (faceCamera) {
    const Vector3 scale = t.lossyScale();
    // The billboard turns about its own centre, so the pivot offset goes in here: pivot (0.5, 0)
    // with size 2 by 4 puts the centre at local (0, 2).
    const Vector3 center =
        t.TransformPoint({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
    const float radians = t.eulerAngles().z * Math::Deg2Rad;
    // A negative size swaps the billboard's corners, which mirrors the picture without moving it.
    const Vector2 scaled{size.x * scale.x * (flipX ? -1.0f : 1.0f),
                         size.y * scale.y * (flipY ? -1.0f : 1.0f)};
    batch.AddSpriteBillboard(center, scaled, radians, c, sprite.get(), blend, depthBias);
    return;
  }
  const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
  const Vector3 corner[4] = {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0, y1, 0}),
                             t.TransformPoint({x1, y1, 0}), t.TransformPoint({x1, y0, 0})};
  const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  const float v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
  const Vector2 uv[4] = {sprite->UV(u0, v0), sprite->UV(u0, v1), sprite->UV(u1, v1),
                         sprite->UV(u1, v0)};
  const Color32 cc[3] = {c, c, c};
  const Vector3 a[3] = {corner[0], corner[1], corner[2]}, b[3] = {corner[0], corner[2], corner[3]};
  const Vector2 ua[3] = {uv[0], uv[1], uv[2]}, ub[3] = {uv[0], uv[2], uv[3]};
  batch.AddTriangle(a, cc, ua, sprite->texture().get(), blend, true, depthBias);
  batch.AddTriangle(b, cc, ub, sprite->texture().get(), blend, true, depthBias);
}

}  // namespace Quorvel::Engine
