/*
 * Builds sprites over a shared texture and maps points in a sprite's rect to texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace Quorvel::Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, SpriteBorder border,
                                       float pixelsPerUnit) {
  // Read the size before the texture is moved away below.
  const Rect full{0, 0, static_cast<float>(texture->width()),
                  static_cast<float>(texture->height())};
  return Create(std::move(texture), full, {0.5f, 0.5f}, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       Vector2 pivot, float pixelsPerUnit, SpriteBorder border) {
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->m_texture = std::move(texture);
  sprite->m_rect = rect;
  sprite->m_pivot = pivot;
  // worldSize divides by this, so zero or less falls back to 100.
  sprite->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  sprite->m_border = border;
  return sprite;
}

Vector2 Sprite::UV(float fx, float fy) const {
  const float w = static_cast<float>(m_texture->width());
  const float h = static_cast<float>(m_texture->height());
  const float px = m_rect.x + fx * m_rect.width;
  const float py = m_rect.y + fy * m_rect.height;
  // Flips y up into v down: with a texture 100 high and a rect at y 20 of height 40, fy 1 gives
  // 0.4.
  return {px / w, 1.0f - py / h};
}

}  // namespace Quorvel::Engine
