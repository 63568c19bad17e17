/*
 * Checks that actions handed to MainThreadDispatcher run on the thread that steps the runtime, in
 * posting order and ahead of component callbacks. Actions and the probe component write to one
 * global log, so the order of its entries is the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/MainThreadDispatcher.h"

using namespace Quorvel::Engine;

namespace {

std::vector<std::string> g_log;

class UpdateProbe : public Component {
 public:
  void Start() override { g_log.push_back("start"); }
  void Update() override { g_log.push_back("update"); }
};

TEST(MainThreadDispatcher, RunsActionsFromOtherThreadsInOrderBeforeStartAndUpdate) {
  g_log.clear();
  Runtime runtime;
  auto& dispatcher = MainThreadDispatcher::Install(runtime);
  EXPECT_EQ(&MainThreadDispatcher::Install(runtime), &dispatcher);
  auto queue = dispatcher.Queue();
  std::vector<std::thread::id> ranOn;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      // The loop counter is copied because the loop has ended by the time the action runs; the
      // rest is taken by reference and outlives the step.
      queue->Post([&, i] {
        g_log.push_back("action " + std::to_string(i));
        ranOn.push_back(std::this_thread::get_id());
      });
    }
  });
  // Joining first means all three actions are queued before the frame, and that the log can be
  // read here without a race.
  worker.join();
  EXPECT_TRUE(g_log.empty()) << "actions run only when a frame is stepped";
  GameObject::Create("probe")->AddComponent<UpdateProbe>();
  runtime.Step(1.0f / 60);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"action 0", "action 1", "action 2", "start", "update"}));
  EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(MainThreadDispatcher, AnActionPostedWhileDispatchingRunsNextFrame) {
  Runtime runtime;
  auto& dispatcher = MainThreadDispatcher::Install(runtime);
  int frame = 0;
  int ranInFrame = -1;
  // The outer action runs in frame 1 and posts the inner one. A dispatcher that kept going until
  // its queue was empty would set ranInFrame to 1 instead of 2.
  dispatcher.Enqueue([&] { dispatcher.Enqueue([&] { ranInFrame = frame; }); });
  for (frame = 1; frame <= 2; ++frame) runtime.Step(1.0f / 60);
  EXPECT_EQ(ranInFrame, 2);
}

}  // namespace
