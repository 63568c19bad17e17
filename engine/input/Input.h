#pragma once
// What components read of the player's input this frame: touches with their phases, the primary
// press, keys and the scroll wheel. It reads the current runtime's InputSystem; with none
// attached every answer is empty (no touch, no key). The mouse of the desktop build arrives as a
// single touch, so code written for touches works there unchanged. Main thread only.

#include <span>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Quorvel::Engine {

class Input {
 public:
  Input() = delete;

  static int touchCount();
  // Oldest first, so GetTouch(0) is the first finger down. An index outside 0..touchCount()-1
  // logs an error and answers a default Touch.
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();
  // The first touch went down this frame (a tap, or a click on the desktop).
  static bool GetPrimaryPressDown();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Wheel notches turned this frame, and where the mouse was at the last turn.
  static Vector2 mouseScrollDelta();
  static Vector2 mouseScrollPosition();
};

}  // namespace Quorvel::Engine
