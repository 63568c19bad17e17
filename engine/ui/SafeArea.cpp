/*
 * Converts the safe area into anchors and compares it with the last applied values after each
 * frame's updates, refitting on a change.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel::Engine {

void SafeArea::Refit() {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  const Rect area = Screen::safeArea();
  // On a screen 2000 high, an area from 100 to 1900 gives anchors 0.05 to 0.95; the zero delta and
  // position then match it exactly.
  rt->SetAnchors(area.min() / screen, area.max() / screen);
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  m_applied = area;
  m_screen = screen;
}

void SafeArea::LateUpdate() {
  const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  if (Screen::safeArea() != m_applied || screen != m_screen) Refit();
}

}  // namespace Quorvel::Engine
