/*
 * Refreshes the canvas, then recurses through its active objects, handing each to the visitor with
 * the state gathered from above. Walk takes that state by value, folds in the object's own group
 * and mask, and passes the result down, so one branch cannot affect its siblings.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel::Engine {

namespace {

void Walk(GameObject& object, UIVisit state, const std::function<void(const UIVisit&)>& visit) {
  if (!object.activeInHierarchy()) return;
  // Has to come before the mask step, which reads this object's rectangle.
  if (RectTransform* rt = object.GetComponent<RectTransform>()) rt->Refresh();
  UIVisit here{object,        state.alpha, state.interactable, state.blocksRaycasts,
               state.clipped, state.clip};
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    if (group->ignoreParentGroups) {
      here.alpha = group->alpha;
      here.interactable = group->interactable;
      here.blocksRaycasts = group->blocksRaycasts;
    } else {
      here.alpha *= group->alpha;
      here.interactable = here.interactable && group->interactable;
      here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
    }
  }
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
      Rect r = rt->screenRect();
      if (here.clipped) {
        const Vector2 lo = glm::max(r.min(), here.clip.min());
        // The outer max stops separate masks from giving a negative size: 20..30 inside 0..10
        // becomes the empty 20..20.
        r = Rect::MinMax(lo, glm::max(lo, glm::min(r.max(), here.clip.max())));
      }
      here.clipped = true;
      here.clip = r;
    }
  }
  visit(here);
  // Iterates over a copy, so the child list may grow during the recursion. The pointers do not own
  // the children, which must stay alive until the loop ends.
  std::vector<GameObject*> children;
  children.reserve(object.children().size());
  for (const auto& child : object.children()) children.push_back(child.get());
  for (GameObject* child : children) Walk(*child, here, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const UIVisit&)>& visit) {
  canvas.Refresh();
  Walk(canvas.gameObject(), UIVisit{canvas.gameObject()}, visit);
}

}  // namespace Quorvel::Engine
