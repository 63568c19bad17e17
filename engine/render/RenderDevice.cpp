/*
 * Replays a DrawList through an SDL renderer and keeps one SDL texture per Texture2D id between
 * frames. A frame runs BeginFrame, Clear, Draw, then Present; Draw gets each command's texture
 * from Upload, and BeginFrame now and then has ReleaseUnused drop textures whose owner is gone.
 * Read pixels back before Present, because SDL leaves the back buffer undefined after it.
 */
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

namespace Quorvel::Engine {

// Draw casts the vertex array straight to SDL_Vertex, so a change to Vertex2D's layout must stop
// the build here instead of garbling the picture.
static_assert(sizeof(Vertex2D) == sizeof(SDL_Vertex), "Vertex2D must match SDL_Vertex");
static_assert(offsetof(Vertex2D, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex2D, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
// ReleaseUnused walks the whole cache, so it runs only once in this many frames, about every two
// seconds at 60 frames per second.
constexpr std::size_t kReleaseEveryFrames = 120;

SDL_BlendMode ToSdl(BlendMode blend) {
  return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

// The size given here is final: with no window set, BeginFrame never reads it again.
std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("RenderDevice::CreateHeadless: no surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("RenderDevice::CreateHeadless: no renderer: ") + SDL_GetError());
    // A software renderer draws into the surface but does not own it, so it is freed separately,
    // here and in the destructor.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto device = std::unique_ptr<RenderDevice>(new RenderDevice());
  device->m_renderer = renderer;
  device->m_surface = surface;
  device->m_width = width;
  device->m_height = height;
  return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(Window& window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window.native(), -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error(std::string("RenderDevice::CreateForWindow: no renderer: ") + SDL_GetError());
    return nullptr;
  }
  auto device = std::unique_ptr<RenderDevice>(new RenderDevice());
  device->m_renderer = renderer;
  // Only a pointer is kept and each BeginFrame uses it, so the window must outlive the frames
  // drawn to it.
  device->m_window = &window;
  // Fills in width and height at once, since RenderSystem's constructor reads them before the
  // first frame.
  device->BeginFrame();
  return device;
}

RenderDevice::~RenderDevice() {
  // Destroying the renderer also frees its textures, so they go first; the surface goes last
  // because the renderer draws into it.
  for (auto& [id, cached] : m_textures) SDL_DestroyTexture(cached.texture);
  SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
}

void RenderDevice::BeginFrame() {
  if (m_window) {
    SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
    m_window->SetOutputSize(m_width, m_height);
  }
  m_drawCalls = 0;
  if (++m_frames % kReleaseEveryFrames == 0) ReleaseUnused();
}

void RenderDevice::Clear(const Color& color) {
  const Color32 c = ToColor32(color);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m_renderer);
}

SDL_Texture* RenderDevice::Upload(const Texture2D& texture) {
  // A miss inserts an empty entry, which the failure path below has to erase again.
  CachedTexture& cached = m_textures[texture.id()];
  if (cached.texture && cached.version == texture.version()) return cached.texture;
  if (!cached.texture) {
    // The size is fixed here and later versions only replace the pixels, so a Texture2D must keep
    // its dimensions under one id.
    cached.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
    if (!cached.texture) {
      Log::Error(std::string("RenderDevice: cannot create a texture: ") + SDL_GetError());
      m_textures.erase(texture.id());
      return nullptr;
    }
    // The weak reference lets the picture die while cached; its expiry is what ReleaseUnused looks
    // for.
    cached.owner = texture.weak_from_this();
  }
  SDL_UpdateTexture(cached.texture, nullptr, texture.pixels().data(), texture.width() * 4);
  // Runs only on upload, so a change to smooth shows once the version changes too.
  SDL_SetTextureScaleMode(cached.texture,
                          texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  cached.version = texture.version();
  return cached.texture;
}

void RenderDevice::ReleaseUnused() {
  std::erase_if(m_textures, [](auto& entry) {
    if (!entry.second.owner.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void RenderDevice::Draw(const DrawList& list) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  for (const DrawCommand& command : list.commands()) {
    if (command.vertexCount == 0) continue;
    if (command.clipped) {
      // Clips have y up and SDL has y down, so the top edge is measured from the output height: at
      // height 1280, a clip with y 100 and height 200 starts at SDL row 980.
      const SDL_Rect clip{static_cast<int>(std::floor(command.clip.x)),
                          static_cast<int>(std::floor(m_height - command.clip.yMax())),
                          static_cast<int>(std::ceil(command.clip.width)),
                          static_cast<int>(std::ceil(command.clip.height))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(m_renderer, &clip);
    } else {
      SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    SDL_Texture* texture = command.texture ? Upload(*command.texture) : nullptr;
    // A null texture means plain coloured triangles to SDL, so a failed upload skips the command
    // instead of drawing a solid shape.
    if (command.texture && !texture) continue;
    // SDL takes the blend mode from the texture if there is one, otherwise from the renderer. It
    // is set per command because one texture may be drawn with both modes.
    if (texture) {
      SDL_SetTextureBlendMode(texture, ToSdl(command.blend));
    } else {
      SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(command.blend));
    }
    // With no index array, SDL reads every three vertices as one triangle.
    SDL_RenderGeometry(m_renderer, texture, vertices + command.firstVertex,
                       static_cast<int>(command.vertexCount), nullptr, 0);
    ++m_drawCalls;
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
}

void RenderDevice::Present() { SDL_RenderPresent(m_renderer); }

std::shared_ptr<Texture2D> RenderDevice::ReadPixels() {
  auto picture = Texture2D::Create(m_width, m_height);
  if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels().data(),
                           m_width * 4) != 0) {
    Log::Error(std::string("RenderDevice::ReadPixels: ") + SDL_GetError());
    return nullptr;
  }
  return picture;
}

bool SavePng(const Texture2D& picture, const std::filesystem::path& file) {
  // The surface borrows the picture's pixels without copying; the const_cast only satisfies SDL's
  // signature, as saving just reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color32*>(picture.pixels().data()), picture.width(), picture.height(), 32,
      picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("SavePng: ") + SDL_GetError());
    return false;
  }
  // A folder that cannot be made needs no report here, because the save below then fails and logs.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!ok) Log::Error("SavePng: cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace Quorvel::Engine
