#pragma once
// A script of touches for tests and headless play: pointer events at given times, which the
// input system applies in the first frame whose time (Time::time) has reached theirs.

#include <vector>

#include "engine/input/PointerEvent.h"

namespace Quorvel::Engine {

class TouchTimeline {
 public:
  struct Entry {
    double time;
    PointerEvent event;
  };

  TouchTimeline& Down(double time, PointerId pointer, Vector2 position);
  TouchTimeline& Move(double time, PointerId pointer, Vector2 position);
  TouchTimeline& Up(double time, PointerId pointer, Vector2 position);
  TouchTimeline& Cancel(double time, PointerId pointer);

  // In time order; events given the same time keep the order they were added in.
  const std::vector<Entry>& entries() const { return m_entries; }

 private:
  TouchTimeline& Add(double time, PointerEvent event);
  std::vector<Entry> m_entries;
};

}  // namespace Quorvel::Engine
