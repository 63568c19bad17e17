#pragma once
// Runs started coroutines: resumes each whose wait is over, once per frame, in start order.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {

class Component;

using CoroutineId = std::uint64_t;

class CoroutineScheduler {
 public:
  CoroutineScheduler() = default;
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  // Runs the coroutine at once up to its first wait. With an owner, it stops when the owner's
  // object is no longer active in the hierarchy or is destroyed. Returns 0 if it already ended.
  CoroutineId Start(Coroutine coroutine, Component* owner = nullptr);
  void Stop(CoroutineId id);
  void StopAll(const Component* owner);
  bool IsRunning(CoroutineId id) const;
  std::size_t Count() const;

  // The frame's coroutine step.
  void Resume();
  void StopAllNow();

 private:
  struct Running {
    CoroutineId id = 0;
    Coroutine::Handle root;
    std::unique_ptr<CoroutineRoot> state;
    Ref<Component> owner;
    bool hasOwner = false;
    bool stopRequested = false;
    bool resuming = false;
  };
  bool OwnerGone(const Running& r) const;
  void RunSlice(Running& r);
  void Finish(Running& r);
  void Collect();

  std::vector<std::unique_ptr<Running>> m_running;
  CoroutineId m_nextId = 1;
};

}  // namespace Quorvel::Engine
