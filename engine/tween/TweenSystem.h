#pragma once
// Runs tweens and sequences: a FrameSystem of FrameStage::Animation, after the coroutines.
//
// Attaching: TweenSystem::Install(runtime) attaches the system if the runtime has none and
// returns it; the functions of Tweens.h do this on first use, so scenes need not.
//
// Every tween and sequence is bound to a target object through a Ref. Once the target is gone
// the tween is dropped at the next step, and nothing of it runs again: no value is written and
// no callback is called. A tween starts in the first step after its creation and its delay; its
// start values are read then. Each step advances tweens in creation order by the frame time;
// one that ends writes its end value and then calls its completion callback, in that step.
// Callbacks may create and kill tweens; a tween created during a step first moves in the next.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"

namespace Quorvel::Engine {

enum class LoopType {
  Restart,  // every loop runs from the start to the end
  Yoyo,     // loops alternate: start to end, then back to the start
};

// Names one tween or sequence; reads as inactive once that one has ended or been killed.
struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no tween
};

// Writes the value at a progress (0 at the start, 1 at the end; eases may overshoot).
using TweenApply = std::function<void(float progress)>;
// Reads the start values when the tween starts and answers the writer that uses them.
using TweenStartup = std::function<TweenApply()>;

class TweenSystem : public FrameSystem {
 public:
  static TweenSystem& Install(Runtime& runtime);
  // The current runtime's system, or nullptr when there is none.
  static TweenSystem* Current();

  TweenSystem();
  ~TweenSystem() override;

  // Keeps room for this many tweens and sequences at once; more are still accepted.
  void Reserve(std::size_t count);

  TweenId CreateTween(Object& target, float duration, TweenStartup startup);
  TweenId CreateSequence(Object& target);

  // Options; an id that is not active is ignored.
  void SetEase(TweenId id, Ease ease);
  void SetDelay(TweenId id, float seconds);
  // loops < 0 repeats until killed; 0 counts as 1.
  void SetLoops(TweenId id, int loops, LoopType type);
  void OnComplete(TweenId id, std::function<void()> callback);
  bool IsActive(TweenId id) const;
  // Ends it where it stands, without its completion callback; a sequence takes its tweens along.
  void Kill(TweenId id);
  // Kills every tween and sequence bound to `target`; answers how many.
  int Kill(const Object& target);
  std::size_t activeCount() const;

  // Building a sequence. A tween can join one sequence, before it has started; it then plays
  // on the sequence's clock only. A tween that repeats forever cannot join.
  void Append(TweenId sequence, TweenId tween);
  void Join(TweenId sequence, TweenId tween);  // starts with the element added last
  void AppendInterval(TweenId sequence, float seconds);
  void AppendCallback(TweenId sequence, std::function<void()> callback);

  void Step(float dt) override;

 private:
  struct Slot;
  struct Entry;

  Slot* Find(TweenId id) const;
  TweenId Allocate(Object& target, bool sequence);
  void Free(TweenId id);
  bool Alive(TweenId id) const { return Find(id) != nullptr; }
  void Insert(TweenId sequence, TweenId tween, bool join);

  bool Advance(TweenId id, float dt);
  bool PlayTween(TweenId id, double time);
  void Drive(TweenId child, double local, bool forward);
  bool PlaySequence(TweenId id, double time);
  void PlayRange(TweenId id, double from, double to, bool includeStart);
  void Rewind(TweenId id);
  void Complete(TweenId id);
  void Recycle(std::uint32_t index);

  std::vector<std::unique_ptr<Slot>> m_slots;
  std::vector<std::uint32_t> m_free;
  // Freed during a step: their callbacks may still be running, so reuse waits for its end.
  std::vector<std::uint32_t> m_retired;
  bool m_stepping = false;
  std::vector<TweenId> m_running;  // top-level tweens and sequences in creation order
};

}  // namespace Quorvel::Engine
