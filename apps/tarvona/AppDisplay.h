#pragma once
// What a run mode with pictures needs around the runtime: a window (or, headless, an in-memory
// software renderer), the render system and the UI on the runtime, SDL input feeding the input
// system, screenshots at given times, and the frame loop. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"

namespace Quorvel::Engine {
class InputSystem;
class RenderSystem;
class Runtime;
class SdlInput;
class Window;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

struct DisplayOptions {
  bool headless = false;
  std::string title = "Tarvona";
  int width = 720;  // a window's size is scaled down to fit the screen, keeping its shape
  int height = 1280;
  std::vector<Engine::ScreenshotRequest> screenshots;
};

// FILE@SECONDS requests; nullopt (and a line on stderr naming the bad one) when one is malformed.
std::optional<std::vector<Engine::ScreenshotRequest>> ParseScreenshotRequests(
    const std::vector<std::string>& texts);

class AppDisplay {
 public:
  // Installs rendering and the UI on `runtime`, whose input system must be installed already.
  // nullptr (and a log line) when the window or the renderer cannot be made.
  static std::unique_ptr<AppDisplay> Open(Engine::Runtime& runtime, const DisplayOptions& options);
  ~AppDisplay();
  AppDisplay(const AppDisplay&) = delete;
  AppDisplay& operator=(const AppDisplay&) = delete;

  Engine::RenderSystem& render() { return *m_render; }

  // Steps frames until the window is closed or `stop` answers true; headless, until every
  // screenshot is taken and at least `headlessSeconds` of game time have run. Frames last
  // `fixedDeltaTime` when it is above 0, else (windowed) the measured time, at most 0.1 s, or
  // (headless) 1/60 s.
  void Run(float fixedDeltaTime, double headlessSeconds, const std::function<bool()>& stop);
  // Screenshots requested and not written.
  int FailedScreenshots() const;

 private:
  AppDisplay() = default;
  Engine::Runtime* m_runtime = nullptr;
  std::unique_ptr<Engine::Window> m_window;
  Engine::RenderSystem* m_render = nullptr;
  std::unique_ptr<Engine::SdlInput> m_sdlInput;
};

}  // namespace Quorvel::Tarvona
