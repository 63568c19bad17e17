#pragma once
// Touches, keys and the scroll wheel of one frame: a FrameSystem of FrameStage::Input.
//
// Attaching: InputSystem::Install(runtime) attaches the system if the runtime has none and
// returns it. The platform back end (engine/platform/SdlInput) or a test feeds it events; a
// headless run plays a TouchTimeline. Components read the result through Input (Input.h).
//
// Events given between frames are applied at the next input step, in order. A touch shows at
// most one change a frame: a finger that goes down and up between two frames is Began in one
// frame and Ended in the next, so no tap is lost; the same holds for a key pressed and released
// between two frames. Main thread only.

#include <bitset>
#include <cstddef>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTimeline.h"

namespace Quorvel::Engine {

class InputSystem : public FrameSystem {
 public:
  static InputSystem& Install(Runtime& runtime);

  void Submit(const PointerEvent& event);
  void PointerDown(PointerId pointer, Vector2 position);
  void PointerMove(PointerId pointer, Vector2 position);
  void PointerUp(PointerId pointer, Vector2 position);
  void PointerCancel(PointerId pointer);
  // Cancels every touch that is down (or about to go down) when the event is applied.
  void CancelAllPointers();
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // A turn of the wheel in notches (y up is away from the user) with the mouse at `position`.
  void Scroll(Vector2 position, Vector2 notches);
  // Adds the script's events to those still to come.
  void Play(const TouchTimeline& timeline);

  // Touches of this frame, oldest first.
  const std::vector<Touch>& touches() const { return m_touches; }
  // The first touch went down this frame.
  bool primaryPressDown() const;
  bool GetKey(KeyCode key) const { return m_keysHeld.test(Index(key)); }
  bool GetKeyDown(KeyCode key) const { return m_keysDown.test(Index(key)); }
  bool GetKeyUp(KeyCode key) const { return m_keysUp.test(Index(key)); }
  Vector2 scrollDelta() const { return m_scrollDelta; }
  Vector2 scrollPosition() const { return m_scrollPosition; }

  void Step(float dt) override;

 private:
  struct Queued {
    enum class Type { Pointer, CancelAll, Key, Scroll } type;
    PointerEvent pointer;
    KeyCode key = KeyCode::Escape;
    bool keyDown = false;
    Vector2 notches{0, 0};
  };
  static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  void Enqueue(Queued event) { m_queue.push_back(event); }
  void TakeDueScript();
  void ApplyQueue();
  bool ApplyPointer(const PointerEvent& event);
  bool ApplyKey(KeyCode key, bool down);
  int FreeFingerId() const;
  Touch* FindTouch(PointerId pointer);

  std::vector<Touch> m_touches;
  std::vector<PointerId> m_touchPointers;  // parallel to m_touches
  std::vector<Queued> m_queue;
  std::vector<TouchTimeline::Entry> m_script;  // in time order
  std::size_t m_scriptNext = 0;
  std::bitset<KeyCount> m_keysHeld, m_keysDown, m_keysUp;
  Vector2 m_scrollDelta{0, 0};
  Vector2 m_scrollPosition{0, 0};
};

}  // namespace Quorvel::Engine
