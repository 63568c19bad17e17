/*
 * Translates SDL touch, mouse, wheel, key and focus events into calls on the input system. Pointer
 * and wheel events first look up the sizes of their window, then convert the position to output
 * pixels with y up. The mouse button state is kept between events, so that motion counts only
 * during a drag and a cancelled drag stays ended until the next press.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/InputSystem.h"

namespace Quorvel::Engine {

namespace {

struct Mapping {
  Vector2 window;  // window size in the coordinates mouse events use
  Vector2 output;  // render output in pixels
};

// Reads both sizes afresh for each event, so a resize or a move to a display of another density
// needs no notice. The result is empty when the window is gone or a size is not positive, and
// callers then drop the event.
std::optional<Mapping> MappingOf(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return std::nullopt;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  // The renderer's output size comes first; the window's pixel size stands in when there is no
  // renderer or the query fails.
  if (!renderer || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
  }
  // FromWindow divides by the window size, so a zero must not get through.
  if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return std::nullopt;
  return Mapping{{static_cast<float>(w), static_cast<float>(h)},
                 {static_cast<float>(pw), static_cast<float>(ph)}};
}

// A point in window coordinates (y down) as output pixels (y up).
Vector2 FromWindow(const Mapping& m, float x, float y) {
  // With an 800 x 600 window and 1600 x 1200 output, the point (200, 150) becomes x = 400 and y =
  // 1200 - 300 = 900.
  return {x * m.output.x / m.window.x, m.output.y - y * m.output.y / m.window.y};
}

// A finger's normalised window position (0..1, y down) as output pixels (y up).
Vector2 FromNormalised(const Mapping& m, float x, float y) {
  return {x * m.output.x, (1.0f - y) * m.output.y};
}

std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
  // Letters and digits are mapped by their offset from the first one, which relies on KeyCode
  // keeping A to Z and Alpha0 to Alpha9 consecutive and in order, as SDL does.
  if (sym >= SDLK_a && sym <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  }
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
  }
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse; we map it ourselves
      const auto mapping = MappingOf(f.windowID);
      if (!mapping) return;
      const Vector2 at = FromNormalised(*mapping, f.x, f.y);
      const auto kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                        : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                     : PointerEvent::Kind::Move;
      m_input.Submit({kind, static_cast<PointerId>(f.fingerId), at});
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      // SDL can also report a finger as a mouse. Those copies are dropped, since the finger events
      // already deliver the touch and a second pointer would appear beside it.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      const auto mapping = MappingOf(b.windowID);
      if (!mapping) return;
      const Vector2 at = FromWindow(*mapping, static_cast<float>(b.x), static_cast<float>(b.y));
      // Set only once the position is known, so a press that is dropped does not start a drag.
      m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
      m_input.Submit(
          {m_mouseDown ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, MousePointer, at});
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      // A mouse moving without its button held has no counterpart in touch, so it is not passed
      // on.
      if (m.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return;
      const auto mapping = MappingOf(m.windowID);
      if (!mapping) return;
      m_input.PointerMove(MousePointer,
                          FromWindow(*mapping, static_cast<float>(m.x), static_cast<float>(m.y)));
      return;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& w = event.wheel;
      if (w.which == SDL_TOUCH_MOUSEID) return;
      const auto mapping = MappingOf(w.windowID);
      if (!mapping) return;
      m_input.Scroll(
          FromWindow(*mapping, static_cast<float>(w.mouseX), static_cast<float>(w.mouseY)),
          {w.preciseX, w.preciseY});
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key makes SDL send repeated key-down events; only the first one reaches the
      // input system.
      if (event.key.repeat) return;
      const auto key = KeyOf(event.key.keysym.sym);
      if (!key) return;
      if (event.type == SDL_KEYDOWN) {
        m_input.KeyDown(*key);
      } else {
        m_input.KeyUp(*key);
      }
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may happen where this window cannot see it. Clearing the flag together with
        // the pointers keeps later motion from continuing a touch that was cancelled.
        m_mouseDown = false;
        m_input.CancelAllPointers();
      }
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      m_mouseDown = false;
      m_input.CancelAllPointers();
      return;
    default:
      return;
  }
}

}  // namespace Quorvel::Engine
