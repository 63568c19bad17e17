/*
 * Hands hand-built SDL events to SdlInput and checks which touches and keys they become for game
 * code. The fixture opens a real window on the dummy driver, so events can carry a window id that
 * SDL knows and a size that positions scale with. Each test passes events to HandleEvent, then
 * calls Runtime::Step, and only then reads the static Input queries.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"

using namespace Quorvel::Engine;

namespace {

// A 200 x 100 window on SDL's dummy video driver: no display needed.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to come before the video subsystem starts, because SDL chooses its driver during
    // that init.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 200, 100, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    windowId = SDL_GetWindowID(window);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a failed ASSERT in SetUp, so the window may still be
    // null here.
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
  SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) const {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = windowId;
    return e;
  }
  SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) const {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = windowId;
    return e;
  }
  SDL_Event Motion(int x, int y) const {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.windowID = windowId;
    return e;
  }
  SDL_Event Key(Uint32 type, SDL_Keycode sym) const {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
  }

  SDL_Window* window = nullptr;
  Uint32 windowId = 0;
  Runtime runtime;
  // Members are built in this order and destroyed in reverse: the input system needs the runtime,
  // and SdlInput needs the input system.
  InputSystem& input = InputSystem::Install(runtime);
  SdlInput sdl{input};
};

TEST_F(SdlInputTest, FingerPositionsBecomePixelsFromTheBottomLeft) {
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f));
  runtime.Step(0.016f);
  ASSERT_EQ(Input::touchCount(), 1);
  // x is 0.25 * 200 = 50; y lies 0.25 * 100 = 25 below the top, which is 75 above the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 75));
  sdl.HandleEvent(Finger(SDL_FINGERMOTION, 42, 0.5f, 1.0f));
  runtime.Step(0.016f);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(SdlInputTest, LeftMouseButtonDragsOneTouch) {
  sdl.HandleEvent(Motion(5, 5));  // hovering is no touch
  sdl.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 20, 10));
  sdl.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 20, 10, SDL_TOUCH_MOUSEID));  // SDL's finger copy
  runtime.Step(0.016f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetPrimaryPressDown());
  // Mouse events are already in pixels, so only y is flipped: 100 - 10 = 90.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 90));
  sdl.HandleEvent(Motion(40, 10));
  runtime.Step(0.016f);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 90));
  sdl.HandleEvent(Button(SDL_MOUSEBUTTONUP, 40, 10));
  runtime.Step(0.016f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, BackKeyIsEscapeAndFocusLossCancelsTouches) {
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  runtime.Step(0.016f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No finger-up event is sent; losing focus alone has to end the touch.
  sdl.HandleEvent(focus);
  runtime.Step(0.016f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, EventOfAWindowThatIsGoneIsDropped) {
  SDL_Event e = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  // An id that belongs to no window, so there is no size to scale the finger position with.
  e.tfinger.windowID = windowId + 100;
  sdl.HandleEvent(e);
  runtime.Step(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
