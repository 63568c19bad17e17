/*
 * Steps frames until a condition holds or a wall-clock deadline passes.
 */
#include "game/scenes/StepUntil.h"

#include <thread>

#include "engine/core/Runtime.h"

namespace Quorvel {

bool StepUntil(Engine::Runtime& runtime, float frameTime, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the deadline, so success in the last step still counts, and a
  // zero limit tests once without stepping.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    runtime.Step(frameTime);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Quorvel
