/*
 * Converts colours between float and byte channels; going to bytes clamps, then rounds, so 0.5
 * becomes 128 and 1.7 becomes 255.
 */
#include "engine/render/RenderTypes.h"

#include <cmath>

namespace Quorvel::Engine {

namespace {
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(Math::Clamp01(v) * 255.0f));
}
}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace Quorvel::Engine
