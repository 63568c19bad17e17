#pragma once
// Base of the visible UI elements (images and texts). `color` is the element's own colour and
// opacity, a plain field for tweens and game code; `tint` is set by widgets that recolour
// their graphic (a button's pressed or disabled look) and multiplies into it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class RectTransform;
class Texture2D;
struct UIDrawContext;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  Color tint{1, 1, 1, 1};
  // Whether touches stop at this element.
  bool raycastTarget = true;

  RectTransform& rectTransform();
  const RectTransform& rectTransform() const;
  virtual void Populate(UIDrawContext& context) = 0;
  virtual bool IsRaycastHit(Vector2 screen) const;

  void Awake() override;

 protected:
  Color32 DrawColor(const UIDrawContext& context) const;
  // A quad over `local` (in the element's space), mapped to the sprite part uvMin..uvMax.
  void AddLocalQuad(UIDrawContext& context, const Rect& local, Vector2 uvMin, Vector2 uvMax,
                    Color32 color, const Texture2D* texture) const;
};

}  // namespace Quorvel::Engine
