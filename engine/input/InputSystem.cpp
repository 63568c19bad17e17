/*
 * Turns queued pointer, key and wheel events into the state components see for one frame. Callers
 * only append to the queue; Step then drops last frame's finished touches and one-frame flags,
 * adds script events that are due, and applies the queue in order. An event that cannot show yet
 * goes back into the queue for the next Step. Touches and their pointer ids live in two vectors
 * that must be changed together, index by index.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"

namespace Quorvel::Engine {

namespace {

// Frame times are sums of float steps, so a scripted time may be reached a hair late.
constexpr double ScriptTolerance = 1e-6;

bool Finished(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

InputSystem& InputSystem::Install(Runtime& runtime) {
  if (auto* input = runtime.GetSystem<InputSystem>()) return *input;
  return runtime.AddSystem(FrameStage::Input, std::make_unique<InputSystem>());
}

void InputSystem::Submit(const PointerEvent& event) { Enqueue({Queued::Type::Pointer, event}); }

void InputSystem::PointerDown(PointerId pointer, Vector2 position) {
  Submit({PointerEvent::Kind::Down, pointer, position});
}

void InputSystem::PointerMove(PointerId pointer, Vector2 position) {
  Submit({PointerEvent::Kind::Move, pointer, position});
}

void InputSystem::PointerUp(PointerId pointer, Vector2 position) {
  Submit({PointerEvent::Kind::Up, pointer, position});
}

void InputSystem::PointerCancel(PointerId pointer) {
  Submit({PointerEvent::Kind::Cancel, pointer, {0, 0}});
}

// Queued rather than done at once, so it keeps its place among events submitted before and after
// it.
void InputSystem::CancelAllPointers() { Enqueue({Queued::Type::CancelAll, {}}); }

void InputSystem::KeyDown(KeyCode key) { Enqueue({Queued::Type::Key, {}, key, true}); }

void InputSystem::KeyUp(KeyCode key) { Enqueue({Queued::Type::Key, {}, key, false}); }

void InputSystem::Scroll(Vector2 position, Vector2 notches) {
  Queued event{Queued::Type::Scroll, {}};
  // A scroll has no pointer; its mouse position just travels in the pointer event's field.
  event.pointer.position = position;
  event.notches = notches;
  Enqueue(event);
}

void InputSystem::Play(const TouchTimeline& timeline) {
  // Entries already played are dropped first, so the merge covers just those still to come.
  m_script.erase(m_script.begin(), m_script.begin() + static_cast<std::ptrdiff_t>(m_scriptNext));
  m_scriptNext = 0;
  const auto& added = timeline.entries();
  const std::size_t before = m_script.size();
  m_script.insert(m_script.end(), added.begin(), added.end());
  // Both halves are already sorted, and the merge is stable: at equal times, events from earlier
  // scripts stay ahead of the added ones.
  std::inplace_merge(
      m_script.begin(), m_script.begin() + static_cast<std::ptrdiff_t>(before), m_script.end(),
      [](const TouchTimeline::Entry& a, const TouchTimeline::Entry& b) { return a.time < b.time; });
}

// The front touch is the oldest, so a second finger going down while the first is held does not
// count.
bool InputSystem::primaryPressDown() const {
  return !m_touches.empty() && m_touches.front().phase == TouchPhase::Began;
}

void InputSystem::Step(float) {
  // Finished touches were visible for one whole frame and leave now. Going backwards keeps the
  // remaining indices valid after an erase.
  for (std::size_t i = m_touches.size(); i-- > 0;) {
    if (Finished(m_touches[i])) {
      m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(i));
      m_touchPointers.erase(m_touchPointers.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Resets the phase before events apply; this is also what lets an up that waited behind Began
  // take effect now.
  for (Touch& touch : m_touches) touch.phase = TouchPhase::Stationary;
  m_keysDown.reset();
  m_keysUp.reset();
  m_scrollDelta = {0, 0};
  TakeDueScript();
  ApplyQueue();
}

void InputSystem::TakeDueScript() {
  // The cursor advances instead of erasing from the front; the script is cleared once all of it
  // has played.
  while (m_scriptNext < m_script.size() &&
         m_script[m_scriptNext].time <= Time::time + ScriptTolerance) {
    Submit(m_script[m_scriptNext++].event);
  }
  if (m_scriptNext == m_script.size()) {
    m_script.clear();
    m_scriptNext = 0;
  }
}

// Applies the queue in order. An event that would hide a change this frame already made (an up
// after a down, a press after a release) waits for the next frame, and so does every later
// event of the same pointer or key.
void InputSystem::ApplyQueue() {
  // The queue is emptied before the loop because events that must wait are pushed back into it
  // during the loop.
  std::vector<Queued> pending = std::move(m_queue);
  m_queue.clear();
  std::vector<PointerId> waitingPointers;
  std::bitset<KeyCount> waitingKeys;
  auto waits = [&](PointerId p) {
    return std::find(waitingPointers.begin(), waitingPointers.end(), p) != waitingPointers.end();
  };
  auto applyPointer = [&](const PointerEvent& event) {
    // Once one event of a pointer waits, its later ones must too, or a move or up could overtake
    // the down before it.
    if (waits(event.pointer) || !ApplyPointer(event)) {
      m_queue.push_back({Queued::Type::Pointer, event});
      if (!waits(event.pointer)) waitingPointers.push_back(event.pointer);
    }
  };
  for (const Queued& event : pending) {
    switch (event.type) {
      case Queued::Type::Pointer:
        applyPointer(event.pointer);
        break;
      case Queued::Type::CancelAll: {
        // Becomes one cancel per pointer, so each follows the waiting rule. A pointer in both
        // lists gets two; the second finds the touch finished and does nothing.
        std::vector<PointerId> targets = m_touchPointers;
        targets.insert(targets.end(), waitingPointers.begin(), waitingPointers.end());
        for (PointerId p : targets) applyPointer({PointerEvent::Kind::Cancel, p, {0, 0}});
        break;
      }
      case Queued::Type::Key:
        if (waitingKeys.test(Index(event.key)) || !ApplyKey(event.key, event.keyDown)) {
          m_queue.push_back(event);
          waitingKeys.set(Index(event.key));
        }
        break;
      case Queued::Type::Scroll:
        m_scrollDelta += event.notches;
        m_scrollPosition = event.pointer.position;
        break;
    }
  }
}

// False when the event must wait for the next frame.
bool InputSystem::ApplyPointer(const PointerEvent& event) {
  Touch* touch = FindTouch(event.pointer);
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      // A repeated down for a finger still on the screen is dropped.
      if (touch) return !Finished(*touch);  // a finger lifted this frame goes down next frame
      m_touches.push_back({FreeFingerId(), event.position, TouchPhase::Began});
      m_touchPointers.push_back(event.pointer);
      return true;
    case PointerEvent::Kind::Move:
      if (!touch || Finished(*touch)) return true;
      // A move in the frame of the down updates the position but leaves Began, so the press stays
      // visible.
      if (touch->phase != TouchPhase::Began && touch->position != event.position) {
        touch->phase = TouchPhase::Moved;
      }
      touch->position = event.position;
      return true;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      if (!touch || Finished(*touch)) return true;
      // Down and up between two frames: the first Step shows Began and requeues the up, the second
      // shows Ended, the third removes the touch.
      if (touch->phase == TouchPhase::Began) return false;
      if (event.kind == PointerEvent::Kind::Up) {
        touch->phase = TouchPhase::Ended;
        touch->position = event.position;
      } else {
        touch->phase = TouchPhase::Canceled;
      }
      return true;
  }
  return true;
}

// Press, release and press between two frames take three Steps: down, up, down. A release of a key
// that is not held is consumed without effect.
bool InputSystem::ApplyKey(KeyCode key, bool down) {
  const std::size_t k = Index(key);
  if (down) {
    if (m_keysHeld.test(k)) return true;  // auto-repeat
    if (m_keysUp.test(k)) return false;
    m_keysHeld.set(k);
    m_keysDown.set(k);
  } else {
    if (!m_keysHeld.test(k)) return true;
    if (m_keysDown.test(k)) return false;
    m_keysHeld.reset(k);
    m_keysUp.set(k);
  }
  return true;
}

// With ids 0 and 2 in use, this gives 1. A finished touch keeps its id until the next Step erases
// it.
int InputSystem::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(m_touches.begin(), m_touches.end(),
                                  [id](const Touch& t) { return t.fingerId == id; });
    if (!used) return id;
  }
}

// The result points into m_touches and is invalid once a touch is added or erased.
Touch* InputSystem::FindTouch(PointerId pointer) {
  auto it = std::find(m_touchPointers.begin(), m_touchPointers.end(), pointer);
  return it == m_touchPointers.end()
             ? nullptr
             : &m_touches[static_cast<std::size_t>(it - m_touchPointers.begin())];
}

}  // namespace Quorvel::Engine
