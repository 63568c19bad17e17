/*
 * Checks in which frame a coroutine runs. Starting one runs it at once as far as its first wait,
 * and each runtime.Step then resumes those whose wait is over. The coroutines note
 * Time::frameCount as they go, and the tests compare these notes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"

using namespace Quorvel::Engine;

namespace {

struct Sequencer : Component {
  std::vector<long> frames;
  Coroutine Inner() {
    co_await NextFrame();
    frames.push_back(Time::frameCount);
  }
  Coroutine Steps() {
    frames.push_back(Time::frameCount);
    co_await WaitForSeconds(0.5f);
    frames.push_back(Time::frameCount);
    // Steps is held here until Inner ends and then goes on in the same frame, which is why the
    // expected list has 6 twice.
    co_await Inner();
    frames.push_back(Time::frameCount);
  }
};

TEST(Coroutine, RunsToFirstWaitAtOnceAndResumesWhenTheWaitIsOver) {
  Runtime runtime;
  auto* s = GameObject::Create("s")->AddComponent<Sequencer>();
  s->StartCoroutine(s->Steps());
  EXPECT_EQ(s->frames, (std::vector<long>{0}));
  for (int i = 0; i < 12; ++i) runtime.Step(0.1f);
  // 0.5 s at 0.1 s a frame ends in frame 5; the nested step takes one more frame.
  EXPECT_EQ(s->frames, (std::vector<long>{0, 5, 6, 6}));
  EXPECT_EQ(runtime.Coroutines().Count(), 0u);
}

TEST(Coroutine, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  Runtime runtime;
  auto* s = GameObject::Create("s")->AddComponent<Sequencer>();
  s->StartCoroutine(s->Steps());
  s->gameObject().SetActive(false);
  // Reactivating the object does not bring the coroutine back: the list keeps only the entry made
  // when it was started.
  s->gameObject().SetActive(true);
  for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
  EXPECT_EQ(s->frames, (std::vector<long>{0}));

  s->StartCoroutine(s->Steps());
  Destroy(&s->gameObject());
  for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
  EXPECT_EQ(runtime.Coroutines().Count(), 0u);
}

TEST(Coroutine, WaitUntilResumesTheFirstFrameTheConditionHolds) {
  Runtime runtime;
  bool open = false;
  int resumedAt = -1;
  // The captures live in the lambda object, not in the coroutine's frame, so wait has to outlive
  // the coroutine it returns.
  auto wait = [&]() -> Coroutine {
    co_await WaitUntil([&] { return open; });
    resumedAt = static_cast<int>(Time::frameCount);
  };
  auto id = runtime.Coroutines().Start(wait());
  runtime.Step(0.1f);
  runtime.Step(0.1f);
  // Frames 1 and 2 found the condition false; the step after this one is frame 3, where it first
  // holds.
  open = true;
  runtime.Step(0.1f);
  EXPECT_EQ(resumedAt, 3);
  EXPECT_FALSE(runtime.Coroutines().IsRunning(id));
}

}  // namespace
