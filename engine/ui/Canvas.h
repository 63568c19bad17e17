#pragma once
// The root of a screen-space UI. A canvas places its own object so that world space under it
// is output pixels: its rectangle covers the screen, in canvas units of 1 / scaleFactor pixels
// (from a CanvasScaler on the same object, else 1). Canvases draw over the world in increasing
// sortingOrder; the higher one also receives touches first. A canvas inside another canvas is
// part of its parent's drawing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {

class Camera;
class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  // The camera a camera-space canvas would use; kept for code that hands one over.
  Ref<Camera> worldCamera;

  float scaleFactor() const;
  // Places the canvas object for the current screen size; the UI system calls it every frame.
  void Refresh();
  // True when no ancestor object carries a Canvas.
  bool isRootCanvas() const;
  RectTransform& rectTransform();

  void Awake() override;
};

}  // namespace Quorvel::Engine
