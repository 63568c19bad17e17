/*
 * Checks how pointer, key and scroll events become the state that Input reports for a frame. Tests
 * queue events on the input system, either directly or as a timeline in seconds, and each
 * runtime.Step turns those that are due into touches, key states and scroll. A press and release
 * queued together are spread over two frames, so that code looking once a frame sees both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace Quorvel::Engine;

namespace {

constexpr float Dt = 0.05f;

class InputSystemTest : public ::testing::Test {
 protected:
  // Phases in the order of the touch list, so one comparison covers both the number of touches and
  // their order.
  std::vector<TouchPhase> Phases() const {
    std::vector<TouchPhase> phases;
    for (const Touch& t : Input::touches()) phases.push_back(t.phase);
    return phases;
  }

  Runtime runtime;
  // Has to stay below runtime: members are initialised in the order they are declared, and Install
  // needs a finished Runtime.
  InputSystem& input = InputSystem::Install(runtime);
};

using P = TouchPhase;

TEST_F(InputSystemTest, TimelineProducesEachPhaseInItsFrame) {
  input.Play(TouchTimeline()
                 .Down(0.05, 7, {100, 200})
                 .Move(0.10, 7, {110, 200})
                 .Move(0.20, 7, {110, 200})  // to where it already is: no movement
                 .Up(0.25, 7, {120, 210}));
  struct Frame {
    std::vector<TouchPhase> phases;
    bool primaryDown;
  };
  // At 0.05 s a frame, the four events fall in frames 1, 2, 4 and 5. Frame 3 has no event and
  // frame 4 a move that goes nowhere, so both are Stationary. The ended touch is gone from the
  // frame after.
  const Frame frames[] = {
      {{P::Began}, true},       {{P::Moved}, false}, {{P::Stationary}, false},
      {{P::Stationary}, false}, {{P::Ended}, false}, {{}, false},
  };
  int frame = 0;
  for (const Frame& expected : frames) {
    runtime.Step(Dt);
    EXPECT_EQ(Phases(), expected.phases) << "frame " << frame;
    EXPECT_EQ(Input::GetPrimaryPressDown(), expected.primaryDown) << "frame " << frame;
    ++frame;
  }
  runtime.Step(Dt);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, TouchPositionFollowsTheFinger) {
  // Both events are due by the first step. The position takes in the move, but the phase stays
  // Began, so the start of the touch is not hidden.
  input.Play(TouchTimeline().Down(0, 1, {10, 20}).Move(0.05, 1, {30, 40}));
  runtime.Step(Dt);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 40));  // moved in the frame it began
  EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
}

TEST_F(InputSystemTest, TapShorterThanAFrameIsNotLost) {
  // The three events take three frames. If down and up were applied in one frame, the touch would
  // be over before anyone could see it.
  input.PointerDown(3, {5, 5});
  input.PointerUp(3, {5, 5});
  input.PointerDown(3, {6, 6});  // a second tap waits behind the first
  runtime.Step(Dt);
  EXPECT_EQ(Phases(), (std::vector<P>{P::Began}));
  EXPECT_TRUE(Input::GetPrimaryPressDown());
  runtime.Step(Dt);
  EXPECT_EQ(Phases(), (std::vector<P>{P::Ended}));
  runtime.Step(Dt);
  EXPECT_EQ(Phases(), (std::vector<P>{P::Began}));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 6));
}

TEST_F(InputSystemTest, FingersKeepTheirOrderAndReuseFreedIds) {
  input.PointerDown(100, {1, 1});
  runtime.Step(Dt);
  input.PointerDown(200, {2, 2});
  runtime.Step(Dt);
  EXPECT_FALSE(Input::GetPrimaryPressDown());  // a second finger is not the primary press
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

  input.PointerUp(100, {1, 1});
  runtime.Step(Dt);
  input.PointerDown(300, {3, 3});
  runtime.Step(Dt);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(2, 2));  // the older finger is now first
  // The new finger gets id 0 again, freed by pointer 100, though it stands second in the list. A
  // touch's index and its fingerId are therefore not interchangeable.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputSystemTest, CancelAllEndsEveryTouchEvenOneJustDown) {
  input.PointerDown(1, {1, 1});
  runtime.Step(Dt);
  input.PointerDown(2, {2, 2});
  // Pointer 2 is still waiting in the queue at this point. It is shown as Began for one frame and
  // cancelled in the next, so its start gets a matching end.
  input.CancelAllPointers();
  runtime.Step(Dt);
  EXPECT_EQ(Phases(), (std::vector<P>{P::Canceled, P::Began}));
  runtime.Step(Dt);
  EXPECT_EQ(Phases(), (std::vector<P>{P::Canceled}));
  runtime.Step(Dt);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, KeysGoDownHoldAndComeUp) {
  input.KeyDown(KeyCode::Escape);
  input.KeyDown(KeyCode::Escape);  // auto-repeat
  runtime.Step(Dt);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // The repeated key-down must not leave a second press behind for this frame.
  runtime.Step(Dt);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  input.KeyUp(KeyCode::Escape);
  runtime.Step(Dt);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  input.KeyDown(KeyCode::Space);
  // As with a short tap, the release is held back a frame, so GetKeyDown and GetKeyUp each get a
  // frame of their own.
  input.KeyUp(KeyCode::Space);
  runtime.Step(Dt);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  runtime.Step(Dt);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputSystemTest, ScrollAddsUpWithinAFrame) {
  input.Scroll({10, 20}, {0, 1});
  // The deltas add up, 1 + 2 = 3, while the position is that of the latest event. The delta starts
  // again from zero in the next frame.
  input.Scroll({12, 22}, {0, 2});
  runtime.Step(Dt);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  EXPECT_EQ(Input::mouseScrollPosition(), Vector2(12, 22));
  runtime.Step(Dt);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST(Input, AnswersNothingWithoutAnInputSystem) {
  // A plain runtime on which InputSystem::Install is not called, so the queries have no system to
  // ask.
  Runtime runtime;
  runtime.Step(Dt);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetPrimaryPressDown());
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // The touch returned for an index that does not exist also has fingerId 0, the same as a real
  // first finger, so callers have to check touchCount first.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // logged as a programmer error, not a crash
}

}  // namespace
