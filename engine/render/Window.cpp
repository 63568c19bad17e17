/*
 * Owns one SDL window together with one hold on SDL's video subsystem, taken in Open and given
 * back in the destructor or when creation fails. PumpEvents drains the queue, handles quit and the
 * fullscreen keys itself, and still passes those events on to the listeners.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Window::Open: no video device: ") + SDL_GetError() +
               ". Run headless, or set DISPLAY (Xvfb works).");
    return nullptr;
  }
  int width = options.width, height = options.height;
  SDL_Rect usable;
  if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
      usable.h > 0) {
    // The smallest ratio wins and 1 caps it, so the window is never enlarged. With 1920 by 1080
    // usable, 720 by 1280 gets 993.6 / 1280 = 0.776 and opens at 558 by 993.
    const float fit = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.92f / height});
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    Log::Error(std::string("Window::Open: cannot create the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) m_quitRequested = true;
    // Repeats are skipped, so holding the key down toggles once.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      const SDL_Keycode key = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      if (key == SDLK_F11 || (alt && key == SDLK_RETURN)) SetFullscreen(!fullscreen());
    }
    events.Invoke(event);
  }
}

bool Window::fullscreen() const {
  // The desktop flag contains the plain fullscreen bit, so this is true for either fullscreen
  // mode.
  return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vector2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Gives 1 until an output size is set or while the window has no area. An output 1440 wide on a
// 720 wide window gives 2. The stored output size must follow resizes for this to stay right.
Vector2 Window::pixelScale() const {
  const Vector2 s = size();
  if (s.x <= 0 || s.y <= 0 || m_outputWidth <= 0) return {1, 1};
  return {m_outputWidth / s.x, m_outputHeight / s.y};
}

void Window::SetOutputSize(int width, int height) {
  m_outputWidth = width;
  m_outputHeight = height;
}

}  // namespace Quorvel::Engine
