/*
 * Posting appends under the lock, while running swaps the batch out first, so actions execute
 * unlocked and may post again.
 */
#include "engine/net/DispatchQueue.h"

namespace Quorvel::Engine {

void DispatchQueue::Post(Action action) {
  std::lock_guard lock(m_mutex);
  m_actions.push_back(std::move(action));
}

void DispatchQueue::RunPending() {
  std::vector<Action> batch;
  {
    std::lock_guard lock(m_mutex);
    batch.swap(m_actions);
  }
  for (auto& action : batch) action();
}

}  // namespace Quorvel::Engine
