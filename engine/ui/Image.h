#pragma once
// A picture in a UI rectangle: a sprite (or plain colour without one) drawn whole, sliced
// (corners kept, edges and middle stretched) or filled. A filled image shows `fillAmount`
// (0..1) of itself: from one side (horizontal, vertical) or as a sweep around its centre
// (radial). fillAmount and color are plain fields for tweens and countdown rings.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Quorvel::Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: where the sweep starts.
  enum class FillOrigin { Left, Right, Bottom, Top };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool fillCenter = true;             // sliced: draw the middle
  bool preserveAspect = false;        // simple and filled: keep the sprite's shape inside the rect
  float pixelsPerUnitMultiplier = 1;  // sliced: larger values draw thinner borders

  // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, one canvas unit each).
  void SetNativeSize();

  void Populate(UIDrawContext& context) override;

 private:
  Rect DrawRect() const;
  void PopulateSliced(UIDrawContext& context, const Rect& r, Color32 c) const;
  void PopulateFilled(UIDrawContext& context, const Rect& r, Color32 c) const;
  void PopulateRadial(UIDrawContext& context, const Rect& r, Color32 c) const;
};

}  // namespace Quorvel::Engine
