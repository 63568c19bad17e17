#pragma once
// Text set in a TrueType font (SDL_ttf): word wrapping, line breaks and alignment, rendered
// as white pictures that the caller tints. Fonts are opened once per file and pixel size and
// kept while the library lives. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

typedef struct _TTF_Font TTF_Font;

namespace Quorvel::Engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font;  // file; empty is the default sans-serif
  int pixelSize = 32;
  TextAlign align = TextAlign::Left;
  float wrapWidth = 0;  // pixels; 0 keeps each line whole
  float lineSpacing = 1;
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  static std::string DefaultFont();
  static std::string DefaultBoldFont();

  // The lines the text breaks into with this style.
  std::vector<std::string> Layout(const std::string& utf8, const TextStyle& style);
  // Size in pixels of the laid-out text (0 x 0 when the font cannot be opened).
  Vector2 Measure(const std::string& utf8, const TextStyle& style);
  // nullptr for empty text or a font that cannot be opened (logged once per font).
  std::shared_ptr<Texture2D> Render(const std::string& utf8, const TextStyle& style);

 private:
  TTF_Font* Open(const std::string& file, int pixelSize);
  float LineWidth(TTF_Font* font, const std::string& line);

  std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
  bool m_ready = false;
};

}  // namespace Quorvel::Engine
