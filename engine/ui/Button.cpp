/*
 * Turns pointer events into press, release and click callbacks, and recolours the target graphic
 * from the resulting state in LateUpdate.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Quorvel::Engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Button::LateUpdate() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  graphic->tint = !IsInteractable() ? disabledColor : m_pressed ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  m_pressed = true;
  onPress.Invoke();
}

// Tests the press rather than interactability, so a button made non-interactable while held still
// sends the onRelease that matches its onPress.
void Button::OnPointerUp(const PointerEventData&) {
  if (!m_pressed) return;
  m_pressed = false;
  onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace Quorvel::Engine
