#pragma once
// Walks a canvas's subtree in drawing order (parents before children, siblings in order),
// skipping inactive objects, and tells each visited object what its canvas groups and masks
// make of it. Layout is refreshed on the way down, so every rectangle read during the walk is
// current. Drawing and touch routing share this walk, so they always agree.

#include <functional>

#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class Canvas;
class GameObject;

struct UIVisit {
  GameObject& object;
  float alpha = 1;             // product of the canvas groups above and on the object
  bool interactable = true;    // every group above allows interaction
  bool blocksRaycasts = true;  // every group above lets its graphics catch touches
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
};

void WalkCanvas(Canvas& canvas, const std::function<void(const UIVisit&)>& visit);

}  // namespace Quorvel::Engine
