#pragma once
// What a graphic needs to add itself to the frame: the draw list, the font library for text,
// the opacity of its canvas groups and the canvas scale (pixels per canvas unit).

namespace Quorvel::Engine {

class DrawList;
class FontLibrary;

struct UIDrawContext {
  DrawList& list;
  FontLibrary* fonts = nullptr;
  float alpha = 1;
  float canvasScale = 1;
};

}  // namespace Quorvel::Engine
