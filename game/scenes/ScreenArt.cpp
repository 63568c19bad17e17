/*
 * Builds the shared look of the screens in three layers: drawn sprites, plain placed widgets, and
 * shapes assembled from those. A screen makes its Sprites once, calls ScreenCanvas, and hangs its
 * widgets on the transform that comes back. CoinIcon is stacked from Picture calls, while
 * PillButton goes to UIFactory directly and so keeps the raycast setting that Picture turns off.
 * Widgets are positioned by anchor, offset and size through UIFactory::Place.
 */
#include "game/scenes/ScreenArt.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UIFactory.h"

namespace Quorvel::ScreenArt {

using namespace Engine;

std::shared_ptr<const Sprites> Sprites::Make() {
  auto art = std::make_shared<Sprites>();
  art->panel = Pictures::RoundedRect(96, 96, 36);
  art->pill = Pictures::RoundedRect(120, 120, 58);
  // Takes the same first three numbers as the pill, so both have one shape; change them together.
  art->outline = Pictures::RoundedRect(120, 120, 58, 6);
  art->circle = Pictures::Circle(128);
  art->ring = Pictures::Ring(128, 14);
  art->glow = Pictures::Glow(128, 1.6f);
  art->star = Pictures::Star(160);
  art->play = Pictures::PlayIcon(96);
  art->disc = Pictures::Disc(256);
  art->cross = Pictures::CrossIcon(96);
  return art;
}

Camera* BackgroundCamera(Scene& scene, Color top, Color bottom) {
  GameObject* object = GameObject::Create("Main Camera", scene);
  object->tag = "MainCamera";
  auto* camera = object->AddComponent<Camera>();
  camera->backgroundTop = top;
  camera->backgroundBottom = bottom;
  return camera;
}

// Widgets hung on the returned transform belong to the safe area, so a backdrop meant to fill the
// whole canvas has to go on its parent instead.
Transform& ScreenCanvas(const std::string& name) {
  GameObject* canvas = UIFactory::CreateCanvas(name, {1080, 1920}, 0);
  GameObject* safe = UIFactory::CreateElement("SafeArea", canvas->transform());
  safe->AddComponent<SafeArea>();
  return safe->transform();
}

Text* Label(Transform& parent, const std::string& text, int size, Color color, Vector2 anchor,
            Vector2 at, Vector2 box, Text::Anchor align) {
  Text* label = UIFactory::CreateText("Text", parent, text, size, color);
  label->font = FontLibrary::DefaultBoldFont();
  label->alignment = align;
  label->shadowColor = {0, 0, 0, 0.45f};
  UIFactory::Place(label->rectTransform(), anchor, at, box);
  return label;
}

Image* Picture(Transform& parent, std::shared_ptr<Sprite> sprite, Color color, Vector2 anchor,
               Vector2 at, Vector2 size, const std::string& name) {
  Image* image = UIFactory::CreateImage(name, parent, std::move(sprite), color);
  // Decoration must not catch touches, or a picture lying over a button could block it.
  image->raycastTarget = false;
  UIFactory::Place(image->rectTransform(), anchor, at, size);
  return image;
}

Button* PillButton(Transform& parent, const Sprites& art, const std::string& label, Color color,
                   Vector2 at, Vector2 size) {
  // The label is passed twice, as the object's name and as the shown text, so buttons with equal
  // labels also share a name.
  Button* button = UIFactory::CreateButton(label, parent, art.pill, color, label, 54);
  Image* image = button->GetComponent<Image>();
  // Slicing lets the square pill picture stretch to a wide button without distorting its round
  // ends.
  image->type = Image::Type::Sliced;
  UIFactory::Place(*button->GetComponent<RectTransform>(), {0.5f, 0}, at, size);
  // The text is found by its child name; if that child or its Text is absent, the button is still
  // returned, just without this styling.
  if (Transform* child = button->transform().Find("Label")) {
    if (auto* text = child->gameObject().GetComponent<Text>()) {
      text->font = FontLibrary::DefaultBoldFont();
      text->color = kInk;
      text->shadowColor = {0, 0, 0, 0.35f};
    }
  }
  return button;
}

// Layers are sized as shares of `size`, so the coin scales as one. At size 100 the face is 78, the
// rim 56, and the shine 34 wide, moved 16 left and 18 up from the centre.
GameObject* CoinIcon(Transform& parent, const Sprites& art, Vector2 anchor, Vector2 at, float size) {
  Image* coin = Picture(parent, art.circle, {0.86f, 0.56f, 0.08f, 1}, anchor, at, {size, size}, "Coin");
  Image* face = Picture(coin->transform(), art.circle, kGold, {0.5f, 0.5f}, {0, 0},
                        {size * 0.78f, size * 0.78f}, "Face");
  Picture(face->transform(), art.ring, {1, 0.93f, 0.6f, 0.9f}, {0.5f, 0.5f}, {0, 0},
          {size * 0.56f, size * 0.56f}, "Rim");
  Picture(coin->transform(), art.glow, {1, 1, 1, 0.55f}, {0.5f, 0.5f}, {-size * 0.16f, size * 0.18f},
          {size * 0.34f, size * 0.34f}, "Shine");
  return &coin->gameObject();
}

}  // namespace Quorvel::ScreenArt
