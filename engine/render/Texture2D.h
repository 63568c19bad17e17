#pragma once
// A picture in memory: RGBA pixels with straight alpha, row 0 at the top. Back ends upload it
// on first use and again whenever its version changes, so code that edits pixels calls
// Apply(). Shared by sprites and materials through std::shared_ptr; main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class Texture2D : public std::enable_shared_from_this<Texture2D> {
 public:
  static std::shared_ptr<Texture2D> Create(int width, int height, Color32 fill = {0, 0, 0, 0});
  // A PNG file; nullptr (and one log line) when it cannot be read.
  static std::shared_ptr<Texture2D> LoadPng(const std::filesystem::path& file);

  int width() const { return m_width; }
  int height() const { return m_height; }
  std::uint64_t id() const { return m_id; }
  std::uint64_t version() const { return m_version; }

  Color32 GetPixel(int x, int y) const { return m_pixels[Index(x, y)]; }
  void SetPixel(int x, int y, Color32 c) { m_pixels[Index(x, y)] = c; }
  const std::vector<Color32>& pixels() const { return m_pixels; }
  std::vector<Color32>& pixels() { return m_pixels; }
  // Marks the pixels as changed, so back ends upload them again.
  void Apply() { ++m_version; }

  // Bilinear filtering when drawn scaled; off for pixel art.
  bool smooth = true;

 private:
  Texture2D(int width, int height, Color32 fill);
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(x);
  }

  int m_width;
  int m_height;
  std::uint64_t m_id;
  std::uint64_t m_version = 1;
  std::vector<Color32> m_pixels;
};

}  // namespace Quorvel::Engine
