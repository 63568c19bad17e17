#pragma once
// A queue of actions that any thread may post to and one thread runs, in the order posted.
// Shared through std::shared_ptr, so a producer (a worker thread, an SDK callback) may outlive
// the thread that runs it: actions posted after that are simply never run.

#include <functional>
#include <mutex>
#include <vector>

namespace Quorvel::Engine {

class DispatchQueue {
 public:
  using Action = std::function<void()>;

  void Post(Action action);
  // Runs the actions posted before this call; those they post run at the next call.
  void RunPending();

 private:
  std::mutex m_mutex;
  std::vector<Action> m_actions;
};

}  // namespace Quorvel::Engine
