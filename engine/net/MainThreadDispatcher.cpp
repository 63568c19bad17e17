/*
 * Owns one queue and drains it at each dispatch stage; installing again returns the dispatcher the
 * runtime already has.
 */
#include "engine/net/MainThreadDispatcher.h"

namespace Quorvel::Engine {

MainThreadDispatcher& MainThreadDispatcher::Install(Runtime& runtime) {
  if (auto* existing = runtime.GetSystem<MainThreadDispatcher>()) return *existing;
  return runtime.AddSystem(FrameStage::Dispatch, std::make_unique<MainThreadDispatcher>());
}

void MainThreadDispatcher::Step(float) { m_queue->RunPending(); }

}  // namespace Quorvel::Engine
