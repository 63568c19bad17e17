#pragma once
// What UI components implement to hear touches. The event system finds the top-most graphic
// under a touch and hands the touch to the nearest handler on that object or its ancestors.
// A press that moves further than the drag threshold becomes a drag of the nearest drag
// handler (a scrolling list), and the pressed button is released without a click.

#include "engine/core/Math.h"

namespace Quorvel::Engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};  // screen pixels, origin bottom-left
  Vector2 pressPosition{0, 0};
  Vector2 delta{0, 0};        // since the previous event of this pointer
  Vector2 scrollDelta{0, 0};  // wheel notches, for scroll events
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  // After a down, always: a release, a cancel, or the start of a drag elsewhere.
  virtual void OnPointerUp(const PointerEventData&) {}
  // A release over the same handler that was pressed, without a drag in between.
  virtual void OnPointerClick(const PointerEventData&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace Quorvel::Engine
