#pragma once
// One frame's 2D geometry for the back end: triangles in output pixels, grouped into
// commands that share a texture, a blend mode and a clip rectangle. Callers give positions
// with y up from the bottom of the output; the list stores them as back ends read them
// (y down). Pointers to textures must stay valid until the list has been drawn.

#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class Texture2D;

// Laid out like the back end's vertex, so a list is handed over without copying.
struct Vertex2D {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

struct DrawCommand {
  const Texture2D* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  Rect clip;  // y up, output pixels
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

class DrawList {
 public:
  void Reset(int outputWidth, int outputHeight);
  int outputWidth() const { return m_width; }
  int outputHeight() const { return m_height; }

  // Clips everything added until the matching PopClip; nested clips intersect.
  void PushClip(const Rect& rect);
  void PopClip();

  // `count` vertices, three per triangle, positions y up.
  void AddTriangles(const Vertex2D* vertices, std::size_t count, const Texture2D* texture,
                    BlendMode blend);
  // Corners bottom-left, top-left, top-right, bottom-right, y up.
  void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color32 color,
               const Texture2D* texture, BlendMode blend);
  void AddRect(const Rect& rect, Color32 color);

  const std::vector<Vertex2D>& vertices() const { return m_vertices; }
  const std::vector<DrawCommand>& commands() const { return m_commands; }
  std::size_t triangleCount() const { return m_vertices.size() / 3; }

 private:
  DrawCommand& CommandFor(const Texture2D* texture, BlendMode blend);

  int m_width = 0;
  int m_height = 0;
  std::vector<Vertex2D> m_vertices;
  std::vector<DrawCommand> m_commands;
  std::vector<Rect> m_clips;
};

}  // namespace Quorvel::Engine
