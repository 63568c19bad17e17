/*
 * Breaks text into lines and draws them into one white texture whose alpha holds the glyph shapes.
 * Open turns a file and size into a cached font, and Layout splits at line breaks and wraps by
 * measured width. Measure and Render both build on Layout and space lines by the same rounded
 * skip, so the measured size fits the drawn picture. A font that cannot be opened travels through
 * as null: Layout still splits at line breaks, Measure gives zero and Render gives no picture.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// Returns at least one entry: empty text gives one empty line, and a trailing line break adds one.
// Measure relies on this when it subtracts one from the line count.
std::vector<std::string> SplitParagraphs(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}
}  // namespace

FontLibrary::FontLibrary() {
  m_ready = TTF_Init() == 0;
  if (!m_ready) Log::Error(std::string("FontLibrary: cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit. Entries for fonts that failed to open are null.
  for (auto& [key, font] : m_fonts) {
    if (font) TTF_CloseFont(font);
  }
  if (m_ready) TTF_Quit();
}

std::string FontLibrary::DefaultFont() { return std::string(kFontDir) + "DejaVuSans.ttf"; }
std::string FontLibrary::DefaultBoldFont() { return std::string(kFontDir) + "DejaVuSans-Bold.ttf"; }

TTF_Font* FontLibrary::Open(const std::string& file, int pixelSize) {
  if (!m_ready) return nullptr;
  // Resolving the default first lets an empty name and the default's full path share one cache
  // entry.
  const std::string path = file.empty() ? DefaultFont() : file;
  const auto key = std::make_pair(path, std::max(pixelSize, 1));
  auto it = m_fonts.find(key);
  if (it != m_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), key.second);
  if (!font) Log::Error("FontLibrary: cannot open " + path + ": " + TTF_GetError());
  // A failure is stored as null too, so later calls neither retry nor log again.
  m_fonts.emplace(key, font);
  return font;
}

float FontLibrary::LineWidth(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

std::vector<std::string> FontLibrary::Layout(const std::string& utf8, const TextStyle& style) {
  TTF_Font* font = Open(style.font, style.pixelSize);
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitParagraphs(utf8)) {
    if (!font || style.wrapWidth <= 0) {
      lines.push_back(paragraph);
      continue;
    }
    std::string line;
    std::size_t start = 0;
    // The bound includes the end, so a trailing space yields one last empty word and stays in the
    // line.
    while (start <= paragraph.size()) {
      const std::size_t space = paragraph.find(' ', start);
      const std::string word =
          paragraph.substr(start, space == std::string::npos ? std::string::npos : space - start);
      const std::string candidate = line.empty() ? word : line + " " + word;
      // Greedy wrap: a word moves down when it would overflow the line. A word wider than
      // wrapWidth on its own is kept whole, since an empty line accepts whatever comes.
      if (!line.empty() && LineWidth(font, candidate) > style.wrapWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      if (space == std::string::npos) break;
      start = space + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

Vector2 FontLibrary::Measure(const std::string& utf8, const TextStyle& style) {
  TTF_Font* font = Open(style.font, style.pixelSize);
  if (!font) return {0, 0};
  const auto lines = Layout(utf8, style);
  float width = 0;
  for (const auto& line : lines) width = std::max(width, LineWidth(font, line));
  const float skip = std::round(TTF_FontLineSkip(font) * style.lineSpacing);
  // With a skip of 40 and a font height of 38, three lines take 40 * 2 + 38 = 118 pixels.
  const float height = skip * static_cast<float>(lines.size() - 1) + TTF_FontHeight(font);
  return {width, height};
}

std::shared_ptr<Texture2D> FontLibrary::Render(const std::string& utf8, const TextStyle& style) {
  TTF_Font* font = Open(style.font, style.pixelSize);
  if (!font || utf8.empty()) return nullptr;
  const auto lines = Layout(utf8, style);
  const Vector2 size = Measure(utf8, style);
  const int width = std::max(1, static_cast<int>(std::ceil(size.x)));
  const int height = std::max(1, static_cast<int>(std::ceil(size.y)));
  auto picture = Texture2D::Create(width, height, {255, 255, 255, 0});
  const int skip = static_cast<int>(std::round(TTF_FontLineSkip(font) * style.lineSpacing));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) continue;
    // A fixed byte order lets the rows below be read as Color32.
    SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!line) continue;
    // In a 200 pixel picture a 120 pixel line leaves 80 free, so it starts at 0, 40 or 80.
    const int free = width - line->w;
    const int x0 = style.align == TextAlign::Left     ? 0
                   : style.align == TextAlign::Center ? free / 2
                                                      : free;
    const int y0 = static_cast<int>(i) * skip;
    for (int y = 0; y < line->h && y0 + y < height; ++y) {
      const auto* row = reinterpret_cast<const Color32*>(
          static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch);
      for (int x = 0; x < line->w; ++x) {
        const int px = x0 + x;
        if (px < 0 || px >= width) continue;
        Color32 c = picture->GetPixel(px, y0 + y);
        // Keeping the larger alpha stops a line's transparent pixels from erasing the line above
        // when tight spacing makes them overlap.
        c.a = std::max(c.a, row[x].a);
        picture->SetPixel(px, y0 + y, c);
      }
    }
    SDL_FreeSurface(line);
  }
  return picture;
}

}  // namespace Quorvel::Engine
