/*
 * Builds a list of pointer events sorted by time, whatever order they are added in; the public
 * calls return the timeline itself so they can be chained.
 */
#include "engine/input/TouchTimeline.h"

#include <algorithm>

namespace Quorvel::Engine {

TouchTimeline& TouchTimeline::Down(double time, PointerId pointer, Vector2 position) {
  return Add(time, {PointerEvent::Kind::Down, pointer, position});
}

TouchTimeline& TouchTimeline::Move(double time, PointerId pointer, Vector2 position) {
  return Add(time, {PointerEvent::Kind::Move, pointer, position});
}

TouchTimeline& TouchTimeline::Up(double time, PointerId pointer, Vector2 position) {
  return Add(time, {PointerEvent::Kind::Up, pointer, position});
}

TouchTimeline& TouchTimeline::Cancel(double time, PointerId pointer) {
  return Add(time, {PointerEvent::Kind::Cancel, pointer, {0, 0}});
}

TouchTimeline& TouchTimeline::Add(double time, PointerEvent event) {
  // Finds the first entry strictly later than time, so equal times keep their adding order: with
  // entries at 1, 2, 2 and 3, a new 2 goes in at index 3.
  auto after = std::upper_bound(m_entries.begin(), m_entries.end(), time,
                                [](double t, const Entry& e) { return t < e.time; });
  m_entries.insert(after, {time, event});
  return *this;
}

}  // namespace Quorvel::Engine
