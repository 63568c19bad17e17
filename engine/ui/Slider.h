#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle rectangle,
// both children of the slider's area. Setting the value moves them at once; dragging or
// pressing on the slider sets it from the touch when the slider is interactable.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvel::Engine {

class RectTransform;

class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Delegate<float> onValueChanged;

  float value() const { return m_value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
  void UpdateVisuals();

  void Start() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float Clamp(float v) const;
  void SetFromScreen(Vector2 screen);
  bool Responds() const;

  float m_value = 0;
};

}  // namespace Quorvel::Engine
