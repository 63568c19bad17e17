/*
 * Climbs from the object towards the root, failing at the first enabled group that refuses and
 * ending early at one that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace Quorvel::Engine {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled()) {
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) break;
    }
  }
  return true;
}

}  // namespace Quorvel::Engine
