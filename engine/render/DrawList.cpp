/*
 * Collects triangles for one frame as a flat vertex array plus commands that each cover a run of
 * it. Quads and rectangles are reduced to triangles, and neighbouring ones with equal state share
 * a command. Reset must come first, because the output height it stores is used to flip every
 * vertex.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Quorvel::Engine {

void DrawList::Reset(int outputWidth, int outputHeight) {
  m_width = outputWidth;
  m_height = outputHeight;
  m_vertices.clear();
  m_commands.clear();
  m_clips.clear();
}

void DrawList::PushClip(const Rect& rect) {
  Rect clip = rect;
  if (!m_clips.empty()) {
    const Rect& outer = m_clips.back();
    const Vector2 lo = glm::max(clip.min(), outer.min());
    // The outer max keeps clips that do not meet from turning inside out: 0..10 within 20..30
    // gives lo = 20 and hi = 20, an empty range.
    const Vector2 hi = glm::max(lo, glm::min(clip.max(), outer.max()));
    clip = Rect::MinMax(lo, hi);
  }
  m_clips.push_back(clip);
}

void DrawList::PopClip() {
  if (!m_clips.empty()) m_clips.pop_back();
}

// Only the last command is considered for reuse, since joining an earlier one would change the
// drawing order.
DrawCommand& DrawList::CommandFor(const Texture2D* texture, BlendMode blend) {
  const bool clipped = !m_clips.empty();
  const Rect clip = clipped ? m_clips.back() : Rect{};
  if (!m_commands.empty()) {
    DrawCommand& last = m_commands.back();
    if (last.texture == texture && last.blend == blend && last.clipped == clipped &&
        (!clipped || last.clip == clip)) {
      return last;
    }
  }
  DrawCommand command;
  command.texture = texture;
  command.blend = blend;
  command.clipped = clipped;
  command.clip = clip;
  command.firstVertex = static_cast<std::uint32_t>(m_vertices.size());
  m_commands.push_back(command);
  return m_commands.back();
}

void DrawList::AddTriangles(const Vertex2D* vertices, std::size_t count, const Texture2D* texture,
                            BlendMode blend) {
  if (count == 0) return;
  // Must run before the vertices are appended, because a new command takes the current vertex
  // count as its start.
  DrawCommand& command = CommandFor(texture, blend);
  const float h = static_cast<float>(m_height);
  const std::size_t start = m_vertices.size();
  m_vertices.insert(m_vertices.end(), vertices, vertices + count);
  for (std::size_t i = start; i < m_vertices.size(); ++i) {
    // Input has y up and the stored vertices have y down: at height 600, y = 100 becomes 500. Clip
    // rectangles are stored as pushed, without this flip.
    m_vertices[i].position.y = h - m_vertices[i].position.y;
  }
  command.vertexCount += static_cast<std::uint32_t>(count);
}

void DrawList::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color32 color,
                       const Texture2D* texture, BlendMode blend) {
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal, so the corners must be given in order
  // around the quad.
  const Vertex2D v[6] = {{corners[0], color, uvs[0]}, {corners[1], color, uvs[1]},
                         {corners[2], color, uvs[2]}, {corners[0], color, uvs[0]},
                         {corners[2], color, uvs[2]}, {corners[3], color, uvs[3]}};
  AddTriangles(v, 6, texture, blend);
}

void DrawList::AddRect(const Rect& rect, Color32 color) {
  const Vector2 corners[4] = {
      rect.min(), {rect.xMin(), rect.yMax()}, rect.max(), {rect.xMax(), rect.yMin()}};
  const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  AddQuad(corners, uvs, color, nullptr, BlendMode::Alpha);
}

}  // namespace Quorvel::Engine
