#pragma once
// The desktop window: resizable, high-DPI aware, portrait by default and shrunk to fit the
// display. PumpEvents hands every SDL event to `events` (the input layer listens there);
// F11 and Alt+Enter toggle fullscreen; closing the window sets quitRequested. Main thread only.

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Quorvel::Engine {

struct WindowOptions {
  std::string title = "Tarvona";
  int width = 720;
  int height = 1280;
  bool fullscreen = false;
  bool fitToDisplay = true;  // scale the size down, keeping its shape, to fit the display
};

class Window {
 public:
  // nullptr (and one log line saying why) when there is no display to open it on.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void PumpEvents();
  Delegate<const SDL_Event&> events;

  bool quitRequested() const { return m_quitRequested; }
  void RequestQuit() { m_quitRequested = true; }
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);

  // Window size in screen coordinates (what mouse events report).
  Vector2 size() const;
  // Output pixels per window coordinate: above 1 on high-DPI displays.
  Vector2 pixelScale() const;
  SDL_Window* native() const { return m_window; }
  // Set by the render device made for this window, for pixelScale.
  void SetOutputSize(int width, int height);

 private:
  explicit Window(SDL_Window* window) : m_window(window) {}
  SDL_Window* m_window;
  bool m_quitRequested = false;
  int m_outputWidth = 0;
  int m_outputHeight = 0;
};

}  // namespace Quorvel::Engine
