#pragma once
// Turns SDL's input events into the input system's events: fingers become touches, the left
// mouse button drags a single touch (the desktop stand-in for a finger), keys become KeyCodes
// (the device back key arrives as Escape) and the wheel becomes scroll notches. Losing focus or
// going to the background cancels every touch.
//
// Positions are mapped from the window the event names to pixels of that window's render output
// (the renderer's output size, or the window's size in pixels when it has no renderer), origin
// at the bottom-left, y up. An event whose window is gone is dropped.
// Main thread only (the thread that pumps SDL events). The input system must outlive this.

#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace Quorvel::Engine {

class InputSystem;

class SdlInput {
 public:
  // The pointer id of the mouse's touch; SDL fingers keep their own ids.
  static constexpr PointerId MousePointer = -1;

  explicit SdlInput(InputSystem& input) : m_input(input) {}

  // Events that are not input are ignored.
  void HandleEvent(const SDL_Event& event);

 private:
  InputSystem& m_input;
  bool m_mouseDown = false;
};

}  // namespace Quorvel::Engine
