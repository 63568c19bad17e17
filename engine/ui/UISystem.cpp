/*
 * Joins the UI to the frame at two points: Step hands the frame's touches and wheel movement to
 * the event system, and Draw lets the graphics of the root canvases fill the draw list. The
 * constructor registers the overlay and the destructor removes it, so a render system passed in
 * must outlive this object.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawContext.h"

namespace Quorvel::Engine {

UISystem::UISystem(RenderSystem* render) : m_render(render) {
  if (m_render) m_render->AddOverlay(this);
}

UISystem::~UISystem() {
  if (m_render) m_render->RemoveOverlay(this);
}

UISystem& UISystem::Install(Runtime& runtime, RenderSystem* render) {
  return runtime.AddSystem(FrameStage::Input, std::make_unique<UISystem>(render));
}

void UISystem::Step(float) { RouteTouches(); }

void UISystem::RouteTouches() {
  const InputSystem* input = Runtime::Current().GetSystem<InputSystem>();
  if (!input) return;
  for (const Touch& touch : input->touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        // A reused finger id must not inherit the answer of its earlier touch.
        m_touchesOnUI.erase(touch.fingerId);
        if (m_events.PointerDown(touch.fingerId, touch.position))
          m_touchesOnUI.insert(touch.fingerId);
        break;
      case TouchPhase::Moved:
        m_events.PointerMove(touch.fingerId, touch.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        m_events.PointerUp(touch.fingerId, touch.position);
        break;
      case TouchPhase::Canceled:
        m_events.PointerCancel(touch.fingerId);
        break;
    }
  }
  // An id stays for as long as its touch is listed, including the frame in which it ends, so
  // IsTouchOnUI still answers true for that last event.
  std::erase_if(m_touchesOnUI, [&](int id) {
    for (const Touch& touch : input->touches()) {
      if (touch.fingerId == id) return false;
    }
    return true;
  });
  if (input->scrollDelta() != Vector2(0))
    m_events.Scroll(input->scrollPosition(), input->scrollDelta());
}

void UISystem::Draw(DrawList& list) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
    if (canvas->enabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
  }
  // Ascending, so a higher sortingOrder is drawn later and covers the lower ones.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : canvases) {
    UIDrawContext context{list, &m_fonts, 1, canvas->scaleFactor()};
    WalkCanvas(*canvas, [&](const UIVisit& visit) {
      graphics.clear();
      for (const auto& c : visit.object.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) graphics.push_back(g);
      }
      // Tested before the clip is pushed, so leaving early never leaves a PushClip without its
      // PopClip.
      if (graphics.empty() || visit.alpha <= 0) return;
      context.alpha = visit.alpha;
      if (visit.clipped) list.PushClip(visit.clip);
      for (Graphic* g : graphics) g->Populate(context);
      if (visit.clipped) list.PopClip();
    });
  }
}

}  // namespace Quorvel::Engine
