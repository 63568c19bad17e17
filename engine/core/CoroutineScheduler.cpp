/*
 * Drives coroutine chains from their first slice to the destruction of their frames. Start and
 * Resume both go through RunSlice, which resumes the innermost frame and finishes the chain once
 * nothing is left to resume. A finished or stopped entry stays in the list with a null root until
 * Resume collects it, so the other methods test the root before they count or touch an entry.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Quorvel::Engine {

double CoroutineNow() { return Time::time; }

// Nothing is rethrown, so the coroutine goes on to its final suspend and an awaiting parent
// resumes as if the nested one had ended normally.
void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("coroutine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("coroutine ended by an unknown exception");
  }
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(other.m_handle, nullptr);
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (m_handle) m_handle.destroy();
}

CoroutineScheduler::~CoroutineScheduler() { StopAllNow(); }

void CoroutineScheduler::StopAllNow() {
  for (auto& r : m_running) Finish(*r);
  m_running.clear();
}

CoroutineId CoroutineScheduler::Start(Coroutine coroutine, Component* owner) {
  auto r = std::make_unique<Running>();
  r->id = m_nextId++;
  r->root = coroutine.Release();
  if (!r->root) return 0;
  r->state = std::make_unique<CoroutineRoot>();
  r->state->current = r->root;
  r->root.promise().root = r->state.get();
  r->owner = owner;
  r->hasOwner = owner != nullptr;
  // The entry is held by pointer, so this reference survives the list growing when the first slice
  // starts further coroutines.
  Running& running = *r;
  m_running.push_back(std::move(r));
  RunSlice(running);
  if (!running.root) return 0;
  return running.id;
}

void CoroutineScheduler::RunSlice(Running& r) {
  r.resuming = true;
  // Clears the old wait before resuming, since the slice may set a new one.
  r.state->wait = {};
  r.state->current.resume();
  r.resuming = false;
  // A stop asked for from inside the slice takes effect here, because a frame must not be
  // destroyed while it is executing.
  if (!r.state->current || r.stopRequested) Finish(r);
}

void CoroutineScheduler::Finish(Running& r) {
  if (r.root) {
    // Destroying the root also destroys nested coroutines, whose handles are owned by Coroutine
    // objects in their parents' frames.
    r.root.destroy();
    r.root = nullptr;
  }
}

void CoroutineScheduler::Stop(CoroutineId id) {
  for (auto& r : m_running) {
    if (r->id != id || !r->root) continue;
    if (r->resuming) {
      r->stopRequested = true;
    } else {
      Finish(*r);
    }
  }
}

void CoroutineScheduler::StopAll(const Component* owner) {
  for (auto& r : m_running) {
    if (!r->root || !r->hasOwner || r->owner.Get() != owner) continue;
    if (r->resuming) {
      r->stopRequested = true;
    } else {
      Finish(*r);
    }
  }
}

bool CoroutineScheduler::IsRunning(CoroutineId id) const {
  return std::any_of(m_running.begin(), m_running.end(),
                     [&](const auto& r) { return r->id == id && r->root && !r->stopRequested; });
}

std::size_t CoroutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(
      m_running.begin(), m_running.end(), [](const auto& r) { return r->root != nullptr; }));
}

bool CoroutineScheduler::OwnerGone(const Running& r) const {
  // Without this flag a destroyed owner, which also reads as null, would look like no owner at
  // all.
  if (!r.hasOwner) return false;
  const Component* owner = r.owner.Get();
  // Only the object's active state counts here; disabling the component alone does not end its
  // coroutines.
  return owner == nullptr || !owner->gameObject().activeInHierarchy();
}

void CoroutineScheduler::Resume() {
  const std::size_t count = m_running.size();  // coroutines started now wait for next frame
  for (std::size_t i = 0; i < count; ++i) {
    // Looked up by index, as a slice may append to the list and invalidate iterators.
    Running& r = *m_running[i];
    if (!r.root) continue;
    if (OwnerGone(r)) {
      Finish(r);
      continue;
    }
    const CoroutineWait& wait = r.state->wait;
    bool ready = false;
    switch (wait.kind) {
      case CoroutineWait::Kind::None:
      case CoroutineWait::Kind::Frame:
        ready = true;
        break;
      case CoroutineWait::Kind::Seconds:
        // The small slack absorbs rounding: 0.4f is about 0.400000006, so a wait begun at 1.0
        // still ends at time 1.4.
        ready = Time::time + 1e-6 >= wait.until;
        break;
      case CoroutineWait::Kind::Until:
        ready = wait.condition();
        break;
    }
    if (ready) RunSlice(r);
  }
  Collect();
}

void CoroutineScheduler::Collect() {
  std::erase_if(m_running, [](const auto& r) { return r->root == nullptr; });
}

}  // namespace Quorvel::Engine
