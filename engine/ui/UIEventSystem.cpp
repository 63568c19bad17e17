/*
 * Turns pointer positions into handler calls. A hit test picks one object, the press and drag
 * handlers are looked up from it towards the root, and that pair is kept in m_pointers until an up
 * or a cancel ends the pointer. A press that becomes a drag gives up its click. The kept handlers
 * are held as Ref and tested again before each call, so one that was destroyed or disabled in the
 * meantime is skipped.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace Quorvel::Engine {

namespace {

// Climbs from the object through its parents, so a hit on a child reaches the widget around it.
// The nearest object with an active handler wins. The result is a Component, not a Handler, so
// that a Ref can hold it.
template <class Handler>
Component* FindHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

template <class Handler>
Handler* As(const Ref<Component>& ref) {
  Component* c = ref.Get();
  return c && c->isActiveAndEnabled() ? dynamic_cast<Handler*>(c) : nullptr;
}

bool IsWithin(const GameObject* object, const Component* handler) {
  for (const GameObject* o = object; o; o = o->parent()) {
    if (o == &handler->gameObject()) return true;
  }
  return false;
}

}  // namespace

UIEventSystem::Hit UIEventSystem::RaycastHit(Vector2 screen) const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
    if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
  }
  // Descending, the reverse of UISystem::Draw: with orders 0 and 10, canvas 10 is asked first here
  // and drawn last there.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder > b->sortingOrder;
  });
  for (Canvas* canvas : canvases) {
    // Each later hit overwrites this one, so after the walk it holds the last graphic visited,
    // which is the one Draw populates last.
    Hit top;
    WalkCanvas(*canvas, [&](const UIVisit& visit) {
      if (!visit.blocksRaycasts || (visit.clipped && !visit.clip.Contains(screen))) return;
      for (const auto& c : visit.object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic && graphic->enabled() && graphic->raycastTarget &&
            graphic->IsRaycastHit(screen)) {
          top = {&visit.object, visit.interactable};
          return;
        }
      }
    });
    if (top.object) return top;
  }
  return {};
}

GameObject* UIEventSystem::Raycast(Vector2 screen) const { return RaycastHit(screen).object; }

bool UIEventSystem::PointerDown(int pointerId, Vector2 screen) {
  // A second down for an id still held first ends the old press, so its handler gets its closing
  // call.
  PointerCancel(pointerId);
  const Hit hit = RaycastHit(screen);
  if (!hit.object) return false;
  Pointer pointer;
  pointer.data.pointerId = pointerId;
  pointer.data.position = pointer.data.pressPosition = screen;
  // Without interaction the pointer is stored with no handlers: the touch is still caught, but
  // nothing answers it.
  if (hit.interactable) {
    pointer.press.Reset(FindHandler<PointerHandler>(hit.object));
    pointer.drag.Reset(FindHandler<DragHandler>(hit.object));
  }
  Pointer& stored = m_pointers[pointerId] = pointer;
  if (auto* handler = As<PointerHandler>(stored.press)) handler->OnPointerDown(stored.data);
  return true;
}

void UIEventSystem::PointerMove(int pointerId, Vector2 screen) {
  auto it = m_pointers.find(pointerId);
  if (it == m_pointers.end()) return;
  Pointer& p = it->second;
  p.data.delta = screen - p.data.position;
  p.data.position = screen;
  // Measured from the press point, so slow movement adds up: with a threshold of 12, a press at
  // (100, 100) moved to (109, 108) is about 12.04 away and starts a drag. Without a live drag
  // handler it stays a press however far it goes.
  if (!p.dragging && glm::length(screen - p.data.pressPosition) >= dragThreshold) {
    if (auto* drag = As<DragHandler>(p.drag)) {
      p.dragging = true;
      if (auto* press = As<PointerHandler>(p.press)) press->OnPointerUp(p.data);
      p.press.Reset();
      drag->OnBeginDrag(p.data);
    }
  }
  if (p.dragging) {
    if (auto* drag = As<DragHandler>(p.drag)) drag->OnDrag(p.data);
  }
}

void UIEventSystem::PointerUp(int pointerId, Vector2 screen) {
  auto it = m_pointers.find(pointerId);
  if (it == m_pointers.end()) return;
  // Copied and erased before any callback, so a handler that presses or cancels the same id cannot
  // disturb the data in use.
  Pointer p = it->second;
  m_pointers.erase(it);
  p.data.delta = screen - p.data.position;
  p.data.position = screen;
  if (p.dragging) {
    if (auto* drag = As<DragHandler>(p.drag)) drag->OnEndDrag(p.data);
    return;
  }
  auto* press = As<PointerHandler>(p.press);
  if (!press) return;
  press->OnPointerUp(p.data);
  const Hit hit = RaycastHit(screen);
  // The up call may have destroyed the handler, so the Ref is tested again. A release outside the
  // pressed handler's object gives an up but no click.
  if (hit.object && hit.interactable && p.press && IsWithin(hit.object, p.press.Get())) {
    if (auto* still = As<PointerHandler>(p.press)) still->OnPointerClick(p.data);
  }
}

void UIEventSystem::PointerCancel(int pointerId) {
  auto it = m_pointers.find(pointerId);
  if (it == m_pointers.end()) return;
  Pointer p = it->second;
  m_pointers.erase(it);
  if (p.dragging) {
    if (auto* drag = As<DragHandler>(p.drag)) drag->OnEndDrag(p.data);
  } else if (auto* press = As<PointerHandler>(p.press)) {
    press->OnPointerUp(p.data);
  }
}

bool UIEventSystem::Scroll(Vector2 screen, Vector2 notches) {
  const Hit hit = RaycastHit(screen);
  if (!hit.object) return false;
  if (!hit.interactable) return true;
  if (Component* c = FindHandler<ScrollHandler>(hit.object)) {
    PointerEventData data;
    data.position = screen;
    data.scrollDelta = notches;
    dynamic_cast<ScrollHandler*>(c)->OnScroll(data);
  }
  return true;
}

}  // namespace Quorvel::Engine
