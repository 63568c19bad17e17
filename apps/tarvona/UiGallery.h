#pragma once
// `tarvona --ui-gallery`: every widget of the UI toolkit over a small 3D scene (a road with
// glowing boxes, sprites, a trail and particle bursts). Headless, it renders into memory and
// writes the requested screenshots; in a window it runs until closed, with mouse and touch.

#include <string>
#include <vector>

namespace Quorvel::Tarvona {

struct UiGalleryOptions {
  bool headless = false;
  int width = 720;
  int height = 1280;
  std::vector<std::string> screenshots;  // FILE@SECONDS
  float fixedDeltaTime = 0;              // 0: the measured frame time (1/60 s headless)
};

// 0 on success; 2 for a malformed screenshot request; 1 when the window, the renderer or a
// screenshot could not be made.
int RunUiGallery(const UiGalleryOptions& options);

}  // namespace Quorvel::Tarvona
