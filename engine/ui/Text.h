#pragma once
// A label in a UI rectangle, set in a TrueType font (DejaVu Sans unless `font` names another
// file). Lines wrap at the rectangle's width unless `wrap` is off; with resizeTextForBestFit
// the largest size between the minimum and maximum that fits the rectangle is used. The text is
// rasterised at the canvas's pixel scale and again only when what it shows changes.

#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace Quorvel::Engine {

class Text : public Graphic {
 public:
  enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  std::string text;
  std::string font;  // file; empty is DejaVu Sans, FontLibrary::DefaultBoldFont() the bold cut
  int fontSize = 36;
  Anchor alignment = Anchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 60;
  Color shadowColor{0, 0, 0, 0};  // a drop shadow when its alpha is above 0
  Vector2 shadowOffset{2, -3};    // canvas units

  Text() { raycastTarget = false; }

  // The size the text would take unwrapped, in canvas units (0 without a UI system).
  Vector2 preferredSize() const;
  // The font size last drawn with (the fitted size under best fit).
  int drawnFontSize() const { return m_drawnSize; }

  void Populate(UIDrawContext& context) override;

 private:
  TextStyle StyleAt(int size, float scale, float rectWidth) const;
  int FittedSize(FontLibrary& fonts, float scale, const Rect& r) const;

  struct Cache {
    std::string text, font;
    int pixelSize = 0;
    float wrapWidth = 0, lineSpacing = 0;
    TextAlign align = TextAlign::Left;
    std::shared_ptr<Texture2D> picture;
  };
  Cache m_cache;
  int m_drawnSize = 0;
};

}  // namespace Quorvel::Engine
