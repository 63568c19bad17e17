/*
 * Drives tweens through a real runtime in fixed steps and checks what they write, when they
 * complete and when they stop. The usual pattern is to build a tween on the fixture's object,
 * advance time with Steps and read the target back. Eight steps make one second, which is how the
 * step counts below are chosen. Sequences put several tweens on one shared timeline, and some
 * tests destroy a target while its tween still runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace Quorvel::Engine;

namespace {

constexpr float Dt = 0.125f;  // exact in binary, so step counts land on tween ends exactly

// A component with an opacity and a colour, as a UI image would have.
class Fader : public Component {
 public:
  float alpha = 1;
  Color color{1, 1, 1, 1};
  int writes = 0;
};

class TweenTest : public ::testing::Test {
 protected:
  void Steps(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(Dt);
  }
  // The lambdas hold f by reference, so they must not run once f is gone. Passing f as the target
  // is what lets the system drop the tween along with it.
  Tween FadeOut(Fader& f, float duration) {
    return Tweens::To(
        f, [&f] { return f.alpha; },
        [&f](float a) {
          f.alpha = a;
          ++f.writes;
        },
        0.0f, duration);
  }

  // Members are built in this order: the runtime exists before the object is created, and the
  // object before transform binds to it.
  Runtime runtime;
  GameObject* object = GameObject::Create("object");
  Transform& transform = object->transform();
};

TEST_F(TweenTest, MoveReachesItsEndAtItsDurationAndThenCompletes) {
  int completed = 0;
  Tweens::Move(transform, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  // Four steps are 0.5 s, half of a linear move from 0 to 10.
  Steps(4);
  EXPECT_EQ(transform.position().x, 5);
  EXPECT_EQ(completed, 0);
  Steps(4);
  EXPECT_EQ(transform.position().x, 10);
  EXPECT_EQ(completed, 1);
  // Extra steps show that completion is reported once and that the finished tween has left the
  // system.
  Steps(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(TweenSystem::Current()->activeCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Tweens::Move(transform, {0, 0, 4}, 1, Space::Self).SetEase(Ease::Linear).SetDelay(0.5f);
  Steps(2);
  transform.SetLocalPosition({0, 0, 2});  // moved by other code before the tween starts
  // These steps use up the rest of the 0.5 s delay, so the tween takes z = 2 as its start.
  Steps(2);
  EXPECT_EQ(transform.localPosition().z, 2);
  Steps(4);
  // Halfway from 2 to 4. A start value of 0, read at creation, would give 2 here.
  EXPECT_EQ(transform.localPosition().z, 3);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float halfwayThroughSecondLoop;
    float end;
  };
  const Case cases[] = {
      {"restart twice", 2, LoopType::Restart, 5, 10},
      {"yoyo twice: out and back", 2, LoopType::Yoyo, 5, 0},
      {"yoyo three times ends out", 3, LoopType::Yoyo, 5, 10},
  };
  for (const Case& c : cases) {
    transform.SetPosition({0, 0, 0});
    // The callback refers to this local, so the tween has to finish before the iteration ends.
    int completed = 0;
    Tweens::Move(transform, {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] { ++completed; });
    // 12 steps are 1.5 s, the middle of the second loop. What remains is 4 steps for two loops and
    // 12 for three.
    Steps(12);
    EXPECT_EQ(transform.position().x, c.halfwayThroughSecondLoop) << c.name;
    Steps(c.loops * 8 - 12);
    EXPECT_NEAR(transform.position().x, c.end, 1e-4f) << c.name;
    EXPECT_EQ(completed, 1) << c.name;
  }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  int completed = 0;
  Tween t = Tweens::Scale(transform, {2, 2, 2}, 0.5f).SetLoops(-1, LoopType::Yoyo);
  t.OnComplete([&] { ++completed; });
  // 12.5 s is 25 passes of 0.5 s, and the tween still counts as active.
  Steps(100);
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Steps(1);
  // Killing a tween ends it without running its completion callback.
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* other = GameObject::Create("other");
  int completed = 0;
  Tweens::Move(transform, {1, 0, 0}, 1).OnComplete([&] { ++completed; });
  Tweens::Scale(transform, {2, 2, 2}, 1);
  Tweens::Move(other->transform(), {1, 0, 0}, 1);
  Steps(2);
  const Vector3 stoppedAt = transform.position();
  // The result is the number of tweens stopped: the move and the scale of this transform.
  EXPECT_EQ(Tweens::Kill(transform), 2);
  Steps(10);
  EXPECT_EQ(transform.position(), stoppedAt);
  EXPECT_EQ(completed, 0);
  // The other object's move had 12 steps in all, more than the 8 it needs.
  EXPECT_EQ(other->transform().position().x, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsDroppedWithoutTouchingIt) {
  Fader* fader = object->AddComponent<Fader>();
  int completed = 0;
  Tween fade = FadeOut(*fader, 1).OnComplete([&] { ++completed; });
  Tween move = Tweens::Move(transform, {5, 5, 5}, 1);
  Steps(3);
  // One tween targets a component and the other the transform, and both go with the object. From
  // here on fader, object and transform dangle, so only the tween handles and the counter may be
  // read.
  runtime.DestroyImmediate(*object);
  Steps(10);  // AddressSanitizer reports any write to the freed object
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ValueTweensDriveFloatsAndColours) {
  Fader* fader = object->AddComponent<Fader>();
  FadeOut(*fader, 0.5f).SetEase(Ease::Linear);
  Tweens::To(
      *fader, [fader] { return fader->color; }, [fader](const Color& c) { fader->color = c; },
      Color{0, 0, 1, 0.5f}, 1)
      .SetEase(Ease::Linear);
  // 0.5 s ends the fade but is only half of the colour tween: red goes from 1 to 0.5 and opacity
  // from 1 to 0.75.
  Steps(4);
  EXPECT_EQ(fader->alpha, 0);
  EXPECT_EQ(fader->color.r, 0.5f);
  EXPECT_EQ(fader->color.a, 0.75f);
  Steps(4);
  EXPECT_EQ(fader->color, (Color{0, 0, 1, 0.5f}));
}

TEST_F(TweenTest, ZeroLengthTweenLandsInItsFirstStep) {
  transform.SetPosition({3, 0, 0});
  bool completed = false;
  Tweens::Move(transform, {3, 1, 0}, 0).OnComplete([&] { completed = true; });
  // Creating the tween writes nothing, even with no duration; the value lands in the next step.
  EXPECT_EQ(transform.position().y, 0);
  Steps(1);
  EXPECT_EQ(transform.position().y, 1);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AxisMoveLeavesTheOtherCoordinatesToOtherCode) {
  Tweens::MoveAxis(transform, Tweens::Axis::Z, -20, 1, Space::Self).SetEase(Ease::InCubic);
  for (int i = 0; i < 8; ++i) {
    // Plays the other code: x grows by 1 before each step and reaches 8. A tween that wrote the
    // whole position from its start value would undo this.
    transform.SetLocalPosition(transform.localPosition() + Vector3(1, 0, 0));
    runtime.Step(Dt);
  }
  EXPECT_EQ(transform.localPosition(), Vector3(8, 0, -20));
}

TEST_F(TweenTest, PunchScaleSwingsOutAndSettlesAtItsRestingScale) {
  transform.SetLocalScale({2, 2, 2});
  Tweens::PunchScale(transform, {1, 1, 1}, 2, 5, 1).SetEase(Ease::Linear);
  float largest = 0;
  float smallest = 10;
  // 16 steps cover the 2 s. The scale has to pass well above and below its resting 2, then return
  // to it exactly, so that repeated punches cannot make it drift.
  for (int i = 0; i < 16; ++i) {
    runtime.Step(Dt);
    largest = std::max(largest, transform.localScale().x);
    smallest = std::min(smallest, transform.localScale().x);
  }
  EXPECT_GT(largest, 2.5f);
  EXPECT_LT(smallest, 1.5f);
  EXPECT_EQ(transform.localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, PathStartsWhereTheObjectStandsAndEndsAtTheLastWaypoint) {
  transform.SetPosition({0, 0, 0});
  Tweens::Path(transform, {{5, 5, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
  // The starting position becomes the first point of the path, so half of its length is the peak
  // at (5, 5, 0).
  Steps(4);
  EXPECT_NEAR(transform.position().y, 5, 1e-2f);
  Steps(4);
  EXPECT_EQ(transform.position(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  Tween second;
  // The callback kills the tween that is just completing and adds another while the system is in
  // the middle of a step, so neither may upset the pass over the running tweens.
  Tween first = Tweens::Move(transform, {1, 0, 0}, Dt).OnComplete([&] {
    first.Kill();
    second = Tweens::Move(transform, {1, 1, 0}, Dt).SetEase(Ease::Linear);
  });
  Steps(1);
  EXPECT_EQ(transform.position(), Vector3(1, 0, 0));  // the new tween moves from the next step
  Steps(1);
  EXPECT_EQ(transform.position(), Vector3(1, 1, 0));
  Fader* fader = object->AddComponent<Fader>();
  // Declared before it is assigned so that the setter can capture it; the handle is filled in by
  // the time a step calls the setter.
  Tween self;
  self = Tweens::To(
      *fader, [fader] { return fader->alpha; },
      [&](float a) {
        fader->alpha = a;
        self.Kill();  // from inside its own setter
      },
      0.0f, 1);
  Steps(3);
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, SequencePlaysAppendedTweensInTurnAndJoinedOnesTogether) {
  std::vector<std::string> events;
  Sequence s = Tweens::NewSequence(*object);
  // The timeline is move and scale from 0 to 0.5 s, the callback at 0.5, a pause until 0.75, then
  // the second move until 1.5 s, which makes 12 steps.
  s.Append(Tweens::Move(transform, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(transform, {3, 3, 3}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { events.push_back("halfway"); })
      .AppendInterval(0.25f)
      .Append(Tweens::Move(transform, {4, 6, 0}, 0.75f).SetEase(Ease::Linear))
      .OnComplete([&] { events.push_back("done"); });
  Steps(2);
  EXPECT_EQ(transform.position().x, 2);
  EXPECT_EQ(transform.localScale().x, 2);
  Steps(2);
  EXPECT_EQ(events, (std::vector<std::string>{"halfway"}));
  Steps(2);
  EXPECT_EQ(transform.position(), Vector3(4, 0, 0));  // the interval
  // Nine steps are 1.125 s, the middle of the second move.
  Steps(3);
  EXPECT_EQ(transform.position().y, 3);  // the second move starts where the first ended
  Steps(3);
  EXPECT_EQ(transform.position(), Vector3(4, 6, 0));
  EXPECT_EQ(events, (std::vector<std::string>{"halfway", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsReplayFromTheStartAndRunTheirCallbacksEachTime) {
  int passes = 0;
  Sequence s = Tweens::NewSequence(*object);
  s.AppendCallback([&] { ++passes; })
      .Append(Tweens::MoveAxis(transform, Tweens::Axis::X, 2, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::MoveAxis(transform, Tweens::Axis::Y, 2, 0.5f).SetEase(Ease::Linear))
      .SetLoops(3);
  // One pass is 1 s. At its very end the values stay at the end and are not yet put back.
  Steps(8);
  EXPECT_EQ(transform.position(), Vector3(2, 2, 0));
  Steps(3);  // into the second pass: back at the start, and moving again
  // 0.375 s into the pass, the x move is at three quarters of 2, and y has been restored to 0
  // although its tween has not begun again.
  EXPECT_EQ(transform.position(), Vector3(1.5f, 0, 0));
  Steps(13);
  EXPECT_EQ(passes, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequenceGoesBackThroughItsTweens) {
  Sequence s = Tweens::NewSequence(*object);
  s.Append(Tweens::MoveAxis(transform, Tweens::Axis::X, 2, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::MoveAxis(transform, Tweens::Axis::Y, 2, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // 1.375 s is 0.375 s into the way back, which matches 0.625 s going forward: x is complete and y
  // is a quarter of 2.
  Steps(11);
  EXPECT_EQ(transform.position(), Vector3(2, 0.5f, 0));
  Steps(5);
  EXPECT_EQ(transform.position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, SequenceSkipsATweenWhoseTargetIsGoneAndDiesWithItsOwnTarget) {
  GameObject* other = GameObject::Create("other");
  int calls = 0;
  Sequence s = Tweens::NewSequence(*object);
  s.Append(Tweens::Move(other->transform(), {1, 0, 0}, 0.5f))
      .Join(Tweens::Move(transform, {1, 0, 0}, 0.5f))
      .AppendCallback([&] { ++calls; })
      .AppendInterval(1);
  Steps(2);
  // The first tween loses its target halfway through. The joined move and the later callback must
  // still run at their times.
  runtime.DestroyImmediate(*other);
  Steps(4);
  EXPECT_EQ(transform.position().x, 1);
  EXPECT_EQ(calls, 1);
  // The sequence was created on this object, so it ends here, inside its last interval.
  runtime.DestroyImmediate(*object);
  Steps(10);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, TweenCanJoinOnlyOneSequenceBeforeItStarts) {
  Tween move = Tweens::Move(transform, {1, 0, 0}, 1);
  Steps(1);
  Sequence s = Tweens::NewSequence(*object);
  s.Append(move);  // already started: refused with a log line, it goes on by itself
  // Together with the first step this makes 8, so the move ends on time as if it had never been
  // offered to the sequence.
  Steps(7);
  EXPECT_EQ(transform.position().x, 1);
}

TEST_F(TweenTest, CapacityReservesWithoutLimiting) {
  Tweens::SetCapacity(2, 1);
  for (int i = 0; i < 10; ++i) Tweens::Scale(transform, {2, 2, 2}, 1);
  // New tweens count as active before any step has run, and ten fit although room for two was
  // asked.
  EXPECT_EQ(TweenSystem::Current()->activeCount(), 10u);
}

}  // namespace
