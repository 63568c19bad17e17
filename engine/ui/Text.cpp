/*
 * Draws a label as one textured quad, with an optional shadow quad beneath it. Populate picks the
 * font size, renders the text at pixel scale into a cached picture, then places that picture in
 * canvas units by the alignment. Colours are applied to the quads and are not part of the cache
 * key, so fading or tinting does not render the text again.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UISystem.h"

namespace Quorvel::Engine {

namespace {
// Both helpers rely on Anchor listing three columns per row from the top: MiddleRight is 5, so
// column 2 and row 1.
int Column(Text::Anchor a) { return static_cast<int>(a) % 3; }
int Row(Text::Anchor a) { return static_cast<int>(a) / 3; }
}  // namespace

TextStyle Text::StyleAt(int size, float scale, float rectWidth) const {
  TextStyle style;
  style.font = font;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
  style.align = Column(alignment) == 0   ? TextAlign::Left
                : Column(alignment) == 1 ? TextAlign::Center
                                         : TextAlign::Right;
  style.wrapWidth = wrap ? rectWidth * scale : 0;
  style.lineSpacing = lineSpacing;
  return style;
}

Vector2 Text::preferredSize() const {
  if (!Runtime::Exists()) return {0, 0};
  UISystem* ui = Runtime::Current().GetSystem<UISystem>();
  if (!ui) return {0, 0};
  // A width of 0 gives wrapWidth 0, the same as with wrap off.
  TextStyle style = StyleAt(fontSize, 1, 0);
  return ui->fonts().Measure(text, style);
}

// Binary search for the largest size that fits, with half a pixel of tolerance. If none fits, the
// minimum is returned.
int Text::FittedSize(FontLibrary& fonts, float scale, const Rect& r) const {
  int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
  while (lo < hi) {
    // Rounds up so the range shrinks each time: between 10 and 11, rounding down would give 10 and
    // never end.
    const int mid = (lo + hi + 1) / 2;
    const Vector2 size = fonts.Measure(text, StyleAt(mid, scale, r.width));
    if (size.x <= r.width * scale + 0.5f && size.y <= r.height * scale + 0.5f) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

void Text::Populate(UIDrawContext& context) {
  if (text.empty() || !context.fonts) return;
  const Rect r = rectTransform().rect();
  const float scale = context.canvasScale > 0 ? context.canvasScale : 1;
  const int size = resizeTextForBestFit ? FittedSize(*context.fonts, scale, r) : fontSize;
  m_drawnSize = size;
  const TextStyle style = StyleAt(size, scale, r.width);
  if (!m_cache.picture || m_cache.text != text || m_cache.font != font ||
      m_cache.pixelSize != style.pixelSize || m_cache.wrapWidth != style.wrapWidth ||
      m_cache.align != style.align || m_cache.lineSpacing != style.lineSpacing) {
    // The values must follow the order of Cache's fields.
    m_cache = {text,
               font,
               style.pixelSize,
               style.wrapWidth,
               style.lineSpacing,
               style.align,
               context.fonts->Render(text, style)};
  }
  if (!m_cache.picture) return;
  const Vector2 extent{m_cache.picture->width() / scale, m_cache.picture->height() / scale};
  const float x = Column(alignment) == 0   ? r.xMin()
                  : Column(alignment) == 1 ? r.center().x - extent.x * 0.5f
                                           : r.xMax() - extent.x;
  const float y = Row(alignment) == 0   ? r.yMax() - extent.y
                  : Row(alignment) == 1 ? r.center().y - extent.y * 0.5f
                                        : r.yMin();
  // Snaps to whole pixels: at scale 1.5, x 10.3 is 15.45 pixels, rounded to 15 and so 10 units.
  const Rect area{std::round(x * scale) / scale, std::round(y * scale) / scale, extent.x, extent.y};
  const Texture2D* picture = m_cache.picture.get();
  if (shadowColor.a > 0) {
    Color shadow = shadowColor;
    shadow.a *= color.a * tint.a * context.alpha;
    const Rect offset{area.x + shadowOffset.x, area.y + shadowOffset.y, area.width, area.height};
    AddLocalQuad(context, offset, {0, 0}, {1, 1}, ToColor32(shadow), picture);
  }
  AddLocalQuad(context, area, {0, 0}, {1, 1}, DrawColor(context), picture);
}

}  // namespace Quorvel::Engine
