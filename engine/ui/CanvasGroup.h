#pragma once
// Shared settings of a UI subtree: its opacity (multiplied into every graphic below, and by
// enclosing groups unless ignoreParentGroups), whether its widgets respond (interactable),
// and whether its graphics catch touches at all (blocksRaycasts). Plain fields, so fades
// tween `alpha` directly.

#include "engine/core/Component.h"

namespace Quorvel::Engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Whether every enabled group on the object and its ancestors (up to one that ignores its
// parents) lets widgets respond.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace Quorvel::Engine
