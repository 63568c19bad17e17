#pragma once
// The SDL_Renderer back end: draws DrawLists with SDL_RenderGeometry, either into a window or,
// headless, into a software renderer on an in-memory surface. Textures are uploaded on first
// use and when their version changes, and released once nothing holds them. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Quorvel::Engine {

class DrawList;
class Texture2D;
class Window;

class RenderDevice {
 public:
  // nullptr (and one log line) when the back end cannot be made.
  static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
  static std::unique_ptr<RenderDevice> CreateForWindow(Window& window, bool vsync = true);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  bool headless() const { return m_surface != nullptr; }
  // Output size in pixels; a window's follows its size (read again by BeginFrame).
  int width() const { return m_width; }
  int height() const { return m_height; }

  void BeginFrame();
  void Clear(const Color& color);
  void Draw(const DrawList& list);
  void Present();
  // The pixels drawn so far in this frame.
  std::shared_ptr<Texture2D> ReadPixels();
  std::size_t cachedTextureCount() const { return m_textures.size(); }
  std::size_t drawCalls() const { return m_drawCalls; }

 private:
  RenderDevice() = default;
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    std::weak_ptr<const Texture2D> owner;
  };
  SDL_Texture* Upload(const Texture2D& texture);
  void ReleaseUnused();

  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_surface = nullptr;
  Window* m_window = nullptr;
  int m_width = 0;
  int m_height = 0;
  std::unordered_map<std::uint64_t, CachedTexture> m_textures;
  std::size_t m_frames = 0;
  std::size_t m_drawCalls = 0;
};

// Writes a picture as PNG; false (and one log line) when the file cannot be written.
[[nodiscard]] bool SavePng(const Texture2D& picture, const std::filesystem::path& file);

}  // namespace Quorvel::Engine
