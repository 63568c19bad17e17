#pragma once
// Screenshot requests of the form FILE@SECONDS: the frame rendered once the game's time has
// reached SECONDS is saved as PNG in FILE.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Engine {

struct ScreenshotRequest {
  std::string file;
  double seconds = 0;
  bool taken = false;
  bool saved = false;
};

// nullopt for text that is not FILE@SECONDS with a finite, non-negative number of seconds.
std::optional<ScreenshotRequest> ParseScreenshotRequest(std::string_view text);

}  // namespace Quorvel::Engine
