/*
 * Maps a value to fill and handle anchors, and a touch back to a value. Presses and drags go
 * through SetFromScreen to SetValue, which clamps, moves the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel::Engine {

float Slider::Clamp(float v) const {
  // Ordering the bounds lets minValue lie above maxValue.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Math::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Math::Clamp01((m_value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
  const float clamped = Clamp(v);
  // An unchanged value returns before the visuals and the callback, so after editing the range or
  // direction, call UpdateVisuals.
  if (clamped == m_value) return;
  m_value = clamped;
  UpdateVisuals();
  onValueChanged.Invoke(m_value);
}

void Slider::SetValueWithoutNotify(float v) {
  m_value = Clamp(v);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  const float t = normalizedValue();
  // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The handle's two anchors coincide
  // on the axis, so it keeps its own size there.
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    if (reversed)
      lo[axis] = 1 - t;
    else
      hi[axis] = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    lo[axis] = hi[axis] = reversed ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

bool Slider::Responds() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Slider::SetFromScreen(Vector2 screen) {
  const RectTransform* area = GetComponent<RectTransform>();
  if (!area || !Responds()) return;
  const Rect r = area->rect();
  const Vector2 local = area->ScreenToLocalPoint(screen);
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  float t = vertical ? (local.y - r.yMin()) / r.height : (local.x - r.xMin()) / r.width;
  // An area of zero length divides by zero; the touch is then ignored. Otherwise, local x 50 in an
  // area from -100 to 100 gives 0.75, or 0.25 reversed.
  if (!std::isfinite(t)) return;
  t = Math::Clamp01(reversed ? 1 - t : t);
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromScreen(data.position); }

void Slider::OnDrag(const PointerEventData& data) { SetFromScreen(data.position); }

}  // namespace Quorvel::Engine
