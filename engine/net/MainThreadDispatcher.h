#pragma once
// Runs actions that other threads queue on the thread that steps the runtime, in the frame's
// dispatch stage (after input, before Start and Update). HTTP answers and SDK callbacks reach
// game state only this way.
//
//   auto& dispatcher = MainThreadDispatcher::Install(runtime);     // once, on the main thread
//   auto queue = dispatcher.Queue();                               // hand this to other threads
//   queue->Post([] { ... });                                       // from any thread
//
// An action posted during the dispatch stage runs in the next frame.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/net/DispatchQueue.h"

namespace Quorvel::Engine {

class MainThreadDispatcher : public FrameSystem {
 public:
  // The runtime's dispatcher, attached to FrameStage::Dispatch on first call.
  static MainThreadDispatcher& Install(Runtime& runtime);

  void Enqueue(DispatchQueue::Action action) { m_queue->Post(std::move(action)); }
  const std::shared_ptr<DispatchQueue>& Queue() const { return m_queue; }

  void Step(float dt) override;

 private:
  std::shared_ptr<DispatchQueue> m_queue = std::make_shared<DispatchQueue>();
};

}  // namespace Quorvel::Engine
