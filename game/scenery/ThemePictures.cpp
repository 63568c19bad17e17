#include "game/scenery/ThemePictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Quorvel::ThemePictures {

std::shared_ptr<Engine::Sprite> Tinted(const Engine::Sprite& picture, const Engine::Color& color) {
  const Engine::Texture2D& source = *picture.texture();
  auto texture = Engine::Texture2D::Create(source.width(), source.height());
  for (std::size_t i = 0; i < source.pixels().size(); ++i) {
    texture->pixels()[i] = Engine::ToColor32(Engine::ToColor(source.pixels()[i]) * color);
  }
  texture->Apply();
  return Engine::Sprite::Create(texture, picture.rect(), picture.pivot(), picture.pixelsPerUnit(),
                                picture.border());
}

std::shared_ptr<Engine::Sprite> EdgeGlow(int width, int height, const Engine::Color& color) {
  auto texture = Engine::Texture2D::Create(width, height);
  const float band = 0.18f * static_cast<float>(std::min(width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float edge = static_cast<float>(std::min({x, y, width - 1 - x, height - 1 - y}));
      const float glow = std::pow(std::clamp(1 - edge / band, 0.0f, 1.0f), 2.0f);
      texture->SetPixel(x, y, Engine::ToColor32(Engine::WithAlpha(color, color.a * glow)));
    }
  }
  texture->Apply();
  return Engine::Sprite::Create(texture);
}

}  // namespace Quorvel::ThemePictures
