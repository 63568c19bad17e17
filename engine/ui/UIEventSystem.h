#pragma once
// Routes touches and clicks to UI elements. Feed it pointer events in screen pixels (origin
// bottom-left): from the input layer in the game, directly in tests. A touch goes to the
// top-most graphic that catches touches (highest canvas sortingOrder first, then the last
// drawn); what lies below never hears it, so a press on a pop-up never reaches the play field.
// Groups that are not interactable still catch touches but their widgets do not respond.
// Main thread only.

#include <map>

#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvel::Engine {

class Component;
class GameObject;

class UIEventSystem {
 public:
  // Returns true when the press landed on the UI (the play field should ignore it).
  bool PointerDown(int pointerId, Vector2 screen);
  void PointerMove(int pointerId, Vector2 screen);
  void PointerUp(int pointerId, Vector2 screen);
  // Ends a press without a click (a touch the system took away).
  void PointerCancel(int pointerId);
  // Returns true when the wheel was over the UI.
  bool Scroll(Vector2 screen, Vector2 notches);

  // The top-most object whose graphic catches touches at this point, or nullptr.
  GameObject* Raycast(Vector2 screen) const;
  bool IsPointerOverUI(Vector2 screen) const { return Raycast(screen) != nullptr; }
  bool IsPressed(int pointerId) const { return m_pointers.count(pointerId) > 0; }

  float dragThreshold = 12;  // pixels

 private:
  struct Hit {
    GameObject* object = nullptr;
    bool interactable = true;
  };
  struct Pointer {
    PointerEventData data;
    Ref<Component> press;  // a PointerHandler
    Ref<Component> drag;   // a DragHandler
    bool dragging = false;
  };
  Hit RaycastHit(Vector2 screen) const;

  std::map<int, Pointer> m_pointers;
};

}  // namespace Quorvel::Engine
