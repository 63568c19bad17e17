#pragma once
// Fits its RectTransform to the screen's safe area (Screen::safeArea), assuming its parent
// covers the whole screen (a child of the canvas). Re-fits whenever the safe area or the
// screen size changes.

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class SafeArea : public Component {
 public:
  void Refit();
  void OnEnable() override { Refit(); }
  void LateUpdate() override;

 private:
  Rect m_applied;
  Vector2 m_screen{0, 0};
};

}  // namespace Quorvel::Engine
