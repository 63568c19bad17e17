#pragma once
// Handles to a running tween or sequence. A handle is a name, not an owner: the tween runs and
// ends on its own, and a handle to one that has ended or been killed does nothing. Options are
// meant to be set in the frame the tween is made (a delay set later still counts from its
// creation); options of a tween in a sequence must be set before it is added.

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"

namespace Quorvel::Engine {

template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : m_id(id) {}

  // Tweens ease out-quadratically and sequences linearly unless told otherwise.
  Self& SetEase(Ease ease) {
    return Apply([&](TweenSystem& s) { s.SetEase(m_id, ease); });
  }
  Self& SetDelay(float seconds) {
    return Apply([&](TweenSystem& s) { s.SetDelay(m_id, seconds); });
  }
  // loops < 0 repeats until killed.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Apply([&](TweenSystem& s) { s.SetLoops(m_id, loops, type); });
  }
  // Runs once, after the end value is written, unless the target is gone by then.
  Self& OnComplete(std::function<void()> callback) {
    return Apply([&](TweenSystem& s) { s.OnComplete(m_id, std::move(callback)); });
  }
  void Kill() {
    if (TweenSystem* s = TweenSystem::Current()) s->Kill(m_id);
  }
  bool IsActive() const {
    const TweenSystem* s = TweenSystem::Current();
    return s && s->IsActive(m_id);
  }
  TweenId id() const { return m_id; }

 protected:
  template <class F>
  Self& Apply(F&& f) {
    if (TweenSystem* s = TweenSystem::Current()) f(*s);
    return static_cast<Self&>(*this);
  }
  TweenId m_id;
};

class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;
};

// Tweens and callbacks on one clock: appended ones play one after another, a joined one plays
// alongside the element added before it. Loops and eases of the sequence act on that clock;
// going back in a yo-yo loop plays the tweens backwards and runs no callbacks.
class Sequence : public TweenHandle<Sequence> {
 public:
  using TweenHandle::TweenHandle;

  Sequence& Append(const Tween& tween) {
    return Apply([&](TweenSystem& s) { s.Append(m_id, tween.id()); });
  }
  Sequence& Join(const Tween& tween) {
    return Apply([&](TweenSystem& s) { s.Join(m_id, tween.id()); });
  }
  Sequence& AppendInterval(float seconds) {
    return Apply([&](TweenSystem& s) { s.AppendInterval(m_id, seconds); });
  }
  // Runs when the sequence's clock passes this point going forward.
  Sequence& AppendCallback(std::function<void()> callback) {
    return Apply([&](TweenSystem& s) { s.AppendCallback(m_id, std::move(callback)); });
  }
};

}  // namespace Quorvel::Engine
