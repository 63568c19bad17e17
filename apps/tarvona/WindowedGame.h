#pragma once
// `tarvona` with a display: the game in a resizable portrait window, on the default sound
// device (the silent loopback output, with a log line, when there is none), played with the
// mouse or a touch screen. It starts the catalog's first song through the loading scene, as a
// first launch does, then runs the results screen, replays and next songs until the window is
// closed; the profile is saved on the way out. Escape (a phone's back key) runs the back
// action on top of the game manager's stack.

#include <string>
#include <vector>

namespace Quorvel::Tarvona {

struct WindowedGameOptions {
  int width = 720;  // scaled down to fit the screen, keeping the shape
  int height = 1280;
  int songId = 0;  // 0: the configured first song
  std::vector<std::string> screenshots;  // FILE@SECONDS of the run's time
  float quitAfterSeconds = 0;            // above 0: close by itself after this long
  bool silent = false;                   // the loopback output instead of the sound device
};

// 0 once the window has closed; 1 when there is no display, no renderer or no such song, or a
// screenshot could not be written; 2 for a malformed screenshot request.
int RunWindowedGame(const WindowedGameOptions& options);

}  // namespace Quorvel::Tarvona
