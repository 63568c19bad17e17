/*
 * Builds UI objects in code, the larger ones from the smaller: a button from an image and a text,
 * a slider from plain elements and images. Each function creates the object under its parent, adds
 * the components, fills in their fields and returns the part the caller goes on to set up. Widgets
 * learn of their parts through the references assigned here, not by looking up child names.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorvel::Engine::UIFactory {

GameObject* CreateCanvas(const std::string& name, Vector2 referenceResolution,
                         float matchWidthOrHeight, int sortingOrder) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<RectTransform>();
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->referenceResolution = referenceResolution;
  scaler->matchWidthOrHeight = matchWidthOrHeight;
  object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  // Runs last, once the resolution, the match value and the sorting order are set, so that it sees
  // the final values.
  object->GetComponent<Canvas>()->Refresh();
  return object;
}

GameObject* CreateElement(const std::string& name, Transform& parent) {
  GameObject* object = GameObject::Create(name, &parent);
  object->AddComponent<RectTransform>();
  return object;
}

Image* CreateImage(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                   const Color& color) {
  auto* image = CreateElement(name, parent)->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  // A sprite with a border switches the image to Sliced; no sprite or an empty border leaves the
  // type at its default.
  if (image->sprite && !image->sprite->border().empty()) image->type = Image::Type::Sliced;
  return image;
}

Text* CreateText(const std::string& name, Transform& parent, const std::string& text, int fontSize,
                 const Color& color) {
  auto* label = CreateElement(name, parent)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

Button* CreateButton(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                     const Color& color, const std::string& label, int fontSize) {
  Image* background = CreateImage(name, parent, std::move(sprite), color);
  auto* button = background->gameObject().AddComponent<Button>();
  button->targetGraphic.Reset(background);
  // An empty label creates no child at all, so code that looks for the label must allow for its
  // absence.
  if (!label.empty()) {
    Text* text = CreateText("Label", background->transform(), label, fontSize);
    text->font = FontLibrary::DefaultBoldFont();
    text->rectTransform().Stretch(8);
  }
  return button;
}

Slider* CreateSlider(const std::string& name, Transform& parent, std::shared_ptr<Sprite> track,
                     std::shared_ptr<Sprite> handle, const Color& trackColor,
                     const Color& fillColor, const Color& handleColor) {
  GameObject* root = CreateElement(name, parent);
  auto* slider = root->AddComponent<Slider>();
  // The track sprite is used again for the fill, so it is passed as a copy here, while the handle
  // sprite is used once and can be moved.
  Image* background = CreateImage("Background", root->transform(), track, trackColor);
  background->rectTransform().Stretch();
  GameObject* fillArea = CreateElement("Fill Area", root->transform());
  fillArea->GetComponent<RectTransform>()->Stretch();
  Image* fill = CreateImage("Fill", fillArea->transform(), track, fillColor);
  fill->rectTransform().SetSizeDelta({0, 0});
  // The hit test skips the fill, so touches over it are left to the other images of the slider.
  fill->raycastTarget = false;
  GameObject* handleArea = CreateElement("Handle Slide Area", root->transform());
  handleArea->GetComponent<RectTransform>()->Stretch();
  Image* knob = CreateImage("Handle", handleArea->transform(), std::move(handle), handleColor);
  knob->preserveAspect = true;
  knob->rectTransform().SetSizeDelta({60, 20});
  slider->fillRect.Reset(&fill->rectTransform());
  slider->handleRect.Reset(&knob->rectTransform());
  // Comes after both rects are assigned, so that the first layout covers the fill and the handle.
  slider->UpdateVisuals();
  return slider;
}

// Equal anchors keep the rect from stretching with its parent, so the size delta is its real size.
// Size and position come last because they are measured from the anchors and pivot. Anchor (1, 1)
// with position (-20, -20) puts the top right corner 20 units left of and below the parent's top
// right corner.
void Place(RectTransform& rt, Vector2 anchor, Vector2 position, Vector2 size) {
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
}

}  // namespace Quorvel::Engine::UIFactory
