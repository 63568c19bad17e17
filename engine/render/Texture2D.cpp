/*
 * Creates pixel buffers, either filled with one colour or decoded from an image file through
 * SDL_image. Both ways go through Create, so each texture gets its own id and a buffer that
 * matches its size.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};
}

// Sizes below 1 become 1, so the buffer has at least one pixel. m_pixels is sized from m_width and
// m_height and must stay declared after them.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : m_width(width > 0 ? width : 1),
      m_height(height > 0 ? height : 1),
      m_id(g_nextTextureId++),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color32 fill) {
  return std::shared_ptr<Texture2D>(new Texture2D(width, height, fill));
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("Texture2D::LoadPng: cannot read " + file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  // RGBA32 means bytes in the order R, G, B, A on any CPU, which lets rows be copied straight into
  // Color32.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("Texture2D::LoadPng: cannot convert " + file.string() + ": " + SDL_GetError());
    return nullptr;
  }
  auto texture = Create(rgba->w, rgba->h);
  // Rows are copied one at a time because a surface's pitch may exceed width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&texture->m_pixels[texture->Index(0, y)],
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace Quorvel::Engine
