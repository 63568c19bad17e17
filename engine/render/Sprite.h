#pragma once
// A picture on a texture: a rectangle of its pixels, a pivot, a scale to world units and the
// borders that stay unscaled when an image is drawn sliced (nine-patch).

#include <memory>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"

namespace Quorvel::Engine {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;  // pixels
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  // The whole texture, pivot at the centre, 100 pixels per world unit.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture,
                                        SpriteBorder border = {}, float pixelsPerUnit = 100);
  // `rect` in texture pixels with y up from the texture's bottom row.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        Vector2 pivot, float pixelsPerUnit, SpriteBorder border);

  const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
  const Rect& rect() const { return m_rect; }
  Vector2 pivot() const { return m_pivot; }
  float pixelsPerUnit() const { return m_pixelsPerUnit; }
  const SpriteBorder& border() const { return m_border; }
  // Texture coordinates (0..1, v down as back ends read them) of a point given as a fraction
  // of the sprite's rect, y up.
  Vector2 UV(float fx, float fy) const;
  // Size in world units.
  Vector2 worldSize() const { return m_rect.size() / m_pixelsPerUnit; }

 private:
  Sprite() = default;
  std::shared_ptr<Texture2D> m_texture;
  Rect m_rect;
  Vector2 m_pivot{0.5f, 0.5f};
  float m_pixelsPerUnit = 100;
  SpriteBorder m_border;
};

}  // namespace Quorvel::Engine
