#pragma once
// Building blocks for UI made in code: a canvas, plain elements, images, texts, buttons and
// sliders with their usual child objects. Every element gets a RectTransform; the caller
// places it (Place, Stretch) or lays it out further.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel::Engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;

namespace UIFactory {

// A screen canvas with a scaler for `referenceResolution`; created in the active scene.
GameObject* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1080, 1920},
                         float matchWidthOrHeight = 0, int sortingOrder = 0);
GameObject* CreateElement(const std::string& name, Transform& parent);
Image* CreateImage(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                   const Color& color = {1, 1, 1, 1});
Text* CreateText(const std::string& name, Transform& parent, const std::string& text,
                 int fontSize = 36, const Color& color = {1, 1, 1, 1});
// An image with a button and a centred label child named "Label".
Button* CreateButton(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
                     const Color& color, const std::string& label, int fontSize = 36);
// A horizontal slider: "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* CreateSlider(const std::string& name, Transform& parent, std::shared_ptr<Sprite> track,
                     std::shared_ptr<Sprite> handle, const Color& trackColor,
                     const Color& fillColor, const Color& handleColor);

// Anchors (and pivot) at `anchor` of the parent, the pivot `position` away, `size` big.
void Place(RectTransform& rt, Vector2 anchor, Vector2 position, Vector2 size);

}  // namespace UIFactory
}  // namespace Quorvel::Engine
