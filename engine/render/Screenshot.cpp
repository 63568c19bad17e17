/*
 * Splits the text into a file name and a time, rejecting it whole if either is missing or
 * malformed.
 */
#include "engine/render/Screenshot.h"

#include <charconv>
#include <cmath>

namespace Quorvel::Engine {

std::optional<ScreenshotRequest> ParseScreenshotRequest(std::string_view text) {
  const auto at = text.rfind('@');
  if (at == std::string_view::npos || at == 0 || at + 1 >= text.size()) return std::nullopt;
  const std::string_view number = text.substr(at + 1);
  double seconds = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
  // Checking end rejects trailing characters, as in 2.5s.
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) ||
      seconds < 0) {
    return std::nullopt;
  }
  ScreenshotRequest request;
  request.file = std::string(text.substr(0, at));
  request.seconds = seconds;
  return request;
}

}  // namespace Quorvel::Engine
