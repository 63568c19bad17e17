#pragma once
// A pressable widget. onPress and onRelease follow the finger; onClick fires when a press is
// released over the button without turning into a drag. A button that is not interactable, or
// sits in a group that is not, ignores touches and shows its disabled look: its target graphic
// (the Graphic on its object unless set) is tinted with the colour of its state.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvel::Engine {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};

  Delegate<> onClick;
  Delegate<> onPress;
  Delegate<> onRelease;

  bool pressed() const { return m_pressed; }
  // Interactable itself and in every enclosing canvas group.
  bool IsInteractable() const;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { m_pressed = false; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool m_pressed = false;
};

}  // namespace Quorvel::Engine
