#pragma once
// The UI's place in the frame: it draws every root canvas over the world (as an overlay of the
// render system, when there is one), owns the font library, and owns the event system that
// routes touches to widgets. Each frame it routes the touches of the input system (when one is
// installed before it in the input stage), so real fingers, the mouse and scripted touches all
// reach the UI the same way; tests may also call events() directly.
// Attach it with Install; main thread only.

#include <set>

#include "engine/core/Runtime.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIEventSystem.h"

namespace Quorvel::Engine {

class UISystem : public FrameSystem, public RenderOverlay {
 public:
  explicit UISystem(RenderSystem* render);
  ~UISystem() override;
  // Adds the system to the input stage and, with a render system, to its overlays. Install the
  // input system first so its touches of the frame are ready when the UI routes them.
  static UISystem& Install(Runtime& runtime, RenderSystem* render);

  UIEventSystem& events() { return m_events; }
  FontLibrary& fonts() { return m_fonts; }
  // Whether the touch with this finger id went down on the UI: the play field ignores it.
  bool IsTouchOnUI(int fingerId) const { return m_touchesOnUI.count(fingerId) > 0; }

  void Step(float dt) override;
  void Draw(DrawList& list) override;

 private:
  void RouteTouches();

  RenderSystem* m_render;
  UIEventSystem m_events;
  FontLibrary m_fonts;
  std::set<int> m_touchesOnUI;
};

}  // namespace Quorvel::Engine
