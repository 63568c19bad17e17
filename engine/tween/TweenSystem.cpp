/*
 * Keeps tweens and sequences in reusable slots and moves them forward once per step. Ids carry a
 * generation, so Find turns a stale one into null and the call does nothing. Step advances
 * top-level ids through PlayTween or PlaySequence; a sequence maps its time to a clock, and
 * PlayRange hands its tweens a local time through Drive, which ends in the same PlayTween. User
 * functions run in the middle of this and may kill or create tweens, so slots are looked up again
 * before further use, and freed slots are not reused until the step is over.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

struct TweenSystem::Entry {
  double start = 0;
  TweenId tween;  // none for a callback
  std::function<void()> callback;
};

// State of one tween or sequence. Slots are held by pointer, so one stays at its address when
// m_slots grows during a callback.
struct TweenSystem::Slot {
  std::uint32_t generation = 1;
  bool live = false;
  bool sequence = false;
  bool nested = false;  // plays on a sequence's clock
  Ref<Object> target;
  double duration = 0;  // of one loop; a sequence's grows as elements are added
  double delay = 0;
  int loops = 1;  // < 0: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  double elapsed = 0;  // since creation, delay included
  bool started = false;
  TweenStartup startup;
  TweenApply apply;
  std::function<void()> onComplete;
  double lastLocal = -1;       // a nested tween: the sequence-clock time last played
  std::vector<Entry> entries;  // a sequence's elements
  double lastStart = 0;        // where the element added last starts
  double played = -1;          // a sequence's time played so far; -1 before it starts

  // The delay counts once, not per loop: a delay of 0.5 with 3 loops of 1 gives 3.5. Endless loops
  // count as one here, but Insert refuses such tweens.
  double FullDuration() const { return delay + duration * std::max(loops, 1); }
};

namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

struct LoopPosition {
  long loop;
  double local;  // 0..duration within the loop
};

// Where `t` (past the delay) falls among loops of `duration`. A time exactly at the end of a
// loop belongs to that loop, so its end value is shown before the next loop begins.
LoopPosition Locate(double t, double duration, int loops) {
  // With duration 2, t = 4 gives ceil(2) - 1 = loop 1 at local 2, its end; t = 4.5 gives loop 2 at
  // 0.5. The duration must be above 0.
  long loop = t <= 0 ? 0 : static_cast<long>(std::ceil(t / duration)) - 1;
  if (loops > 0) loop = std::min<long>(loop, loops - 1);
  return {loop, std::min(t - static_cast<double>(loop) * duration, duration)};
}

}  // namespace

TweenSystem& TweenSystem::Install(Runtime& runtime) {
  if (auto* tweens = runtime.GetSystem<TweenSystem>()) return *tweens;
  return runtime.AddSystem(FrameStage::Animation, std::make_unique<TweenSystem>());
}

TweenSystem* TweenSystem::Current() {
  return Runtime::Exists() ? Runtime::Current().GetSystem<TweenSystem>() : nullptr;
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

void TweenSystem::Reserve(std::size_t count) {
  m_slots.reserve(count);
  m_running.reserve(count);
  while (m_slots.size() < count) {
    m_free.push_back(static_cast<std::uint32_t>(m_slots.size()));
    m_slots.push_back(std::make_unique<Slot>());
  }
}

TweenSystem::Slot* TweenSystem::Find(TweenId id) const {
  if (id.index >= m_slots.size()) return nullptr;
  Slot* slot = m_slots[id.index].get();
  return slot->live && slot->generation == id.generation ? slot : nullptr;
}

TweenId TweenSystem::Allocate(Object& target, bool sequence) {
  std::uint32_t index;
  if (m_free.empty()) {
    index = static_cast<std::uint32_t>(m_slots.size());
    m_slots.push_back(std::make_unique<Slot>());
  } else {
    index = m_free.back();
    m_free.pop_back();
  }
  Slot& slot = *m_slots[index];
  // The generation outlives the reset, so ids of the slot's former user keep failing in Find.
  const std::uint32_t generation = slot.generation;
  slot = Slot{};
  slot.generation = generation;
  slot.live = true;
  slot.sequence = sequence;
  slot.target.Reset(&target);
  if (sequence) slot.ease = Ease::Linear;
  const TweenId id{index, generation};
  m_running.push_back(id);
  return id;
}

void TweenSystem::Free(TweenId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  slot->live = false;
  // 0 means no tween in a TweenId, so a wrapped counter skips it.
  if (++slot->generation == 0) slot->generation = 1;
  // Callback entries hold generation 0, which no slot has, so Find ends their call at once.
  for (const Entry& entry : slot->entries) Free(entry.tween);
  if (m_stepping) {
    m_retired.push_back(id.index);
  } else {
    Recycle(id.index);
  }
}

void TweenSystem::Recycle(std::uint32_t index) {
  Slot& slot = *m_slots[index];
  slot.startup = nullptr;
  slot.apply = nullptr;
  slot.onComplete = nullptr;
  slot.entries.clear();
  slot.target.Reset();
  m_free.push_back(index);
}

TweenId TweenSystem::CreateTween(Object& target, float duration, TweenStartup startup) {
  const TweenId id = Allocate(target, false);
  Slot& slot = *m_slots[id.index];
  slot.duration = std::max(0.0f, duration);
  slot.startup = std::move(startup);
  return id;
}

TweenId TweenSystem::CreateSequence(Object& target) { return Allocate(target, true); }

void TweenSystem::SetEase(TweenId id, Ease ease) {
  if (Slot* slot = Find(id)) slot->ease = ease;
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
  if (Slot* slot = Find(id)) slot->delay = std::max(0.0f, seconds);
}

void TweenSystem::SetLoops(TweenId id, int loops, LoopType type) {
  if (Slot* slot = Find(id)) {
    slot->loops = loops == 0 ? 1 : loops;
    slot->loopType = type;
  }
}

void TweenSystem::OnComplete(TweenId id, std::function<void()> callback) {
  if (Slot* slot = Find(id)) slot->onComplete = std::move(callback);
}

bool TweenSystem::IsActive(TweenId id) const { return Find(id) != nullptr; }

void TweenSystem::Kill(TweenId id) { Free(id); }

int TweenSystem::Kill(const Object& target) {
  int killed = 0;
  // Only top-level entries are matched and counted: a nested tween is passed over even when it is
  // bound to this target.
  for (const TweenId id : std::vector<TweenId>(m_running)) {
    const Slot* slot = Find(id);
    if (slot && !slot->nested && slot->target.Get() == &target) {
      Free(id);
      ++killed;
    }
  }
  return killed;
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_running.begin(), m_running.end(), [&](TweenId id) {
        const Slot* slot = Find(id);
        return slot && !slot->nested;
      }));
}

void TweenSystem::Append(TweenId sequence, TweenId tween) { Insert(sequence, tween, false); }

void TweenSystem::Join(TweenId sequence, TweenId tween) { Insert(sequence, tween, true); }

void TweenSystem::Insert(TweenId sequence, TweenId tween, bool join) {
  Slot* s = Find(sequence);
  Slot* t = Find(tween);
  if (!s || !s->sequence || !t || t->sequence || t->nested || t->started || t->loops < 0) {
    Log::Error(
        "Tweens: a sequence takes only a live tween that has not started, is in no other "
        "sequence and does not repeat forever; create the tween and add it in the same frame");
    return;
  }
  // Its id may still sit in m_running; Advance skips nested slots and the next Step removes it.
  t->nested = true;
  // Append A of 1 s, Join B of 2 s, Append C: A and B start at 0, the sequence grows to 2 and C
  // starts there.
  const double start = join ? s->lastStart : s->duration;
  s->lastStart = start;
  s->duration = std::max(s->duration, start + t->FullDuration());
  s->entries.push_back({start, tween, {}});
}

void TweenSystem::AppendInterval(TweenId sequence, float seconds) {
  Slot* s = Find(sequence);
  if (s && s->sequence) s->duration += std::max(0.0f, seconds);
}

void TweenSystem::AppendCallback(TweenId sequence, std::function<void()> callback) {
  Slot* s = Find(sequence);
  if (s && s->sequence) s->entries.push_back({s->duration, {}, std::move(callback)});
}

void TweenSystem::Step(float dt) {
  m_stepping = true;
  // Callbacks may add to m_running and move its storage, so the loop goes by index up to the old
  // size.
  const std::size_t count = m_running.size();
  for (std::size_t i = 0; i < count; ++i) Advance(m_running[i], dt);
  std::erase_if(m_running, [&](TweenId id) {
    const Slot* slot = Find(id);
    return !slot || slot->nested;
  });
  m_stepping = false;
  for (const std::uint32_t index : m_retired) Recycle(index);
  m_retired.clear();
}

bool TweenSystem::Advance(TweenId id, float dt) {
  Slot* slot = Find(id);
  if (!slot || slot->nested) return false;
  if (!slot->target) {
    Free(id);
    return false;
  }
  slot->elapsed += dt;
  const bool finished =
      slot->sequence ? PlaySequence(id, slot->elapsed) : PlayTween(id, slot->elapsed);
  if (finished) Complete(id);
  return finished;
}

void TweenSystem::Complete(TweenId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  // The callback and the target's state are taken before Free. By the time the callback runs, its
  // own tween is already inactive, and a Kill on it does nothing.
  std::function<void()> callback = std::move(slot->onComplete);
  const bool targetAlive = static_cast<bool>(slot->target);
  Free(id);
  if (callback && targetAlive) callback();
}

// Plays a tween at `time` since its start (its delay included); true once past its end.
bool TweenSystem::PlayTween(TweenId id, double time) {
  Slot* slot = Find(id);
  if (!slot || !slot->target) return false;
  if (time < slot->delay) {
    // Only a tween in a sequence runs back before its start: it shows its start value.
    if (slot->started && slot->apply) slot->apply(EaseValue(slot->ease, 0));
    return false;
  }
  if (!slot->started) {
    slot->started = true;
    // Moved out, so the start values are read once, however often a sequence replays the tween.
    TweenStartup startup = std::move(slot->startup);
    TweenApply apply = startup ? startup() : TweenApply{};
    // The startup function may have killed the tween.
    slot = Find(id);
    if (!slot) return false;
    slot->apply = std::move(apply);
  }
  const double t = time - slot->delay;
  const double d = slot->duration;
  const bool endless = slot->loops < 0;
  // A zero-length tween finishes at once, even with endless loops, and is placed in its last loop
  // without dividing by the duration: 2 yoyo loops end on loop 1, which is odd, so the start value
  // is written.
  const bool finished = d <= 0 || (!endless && t >= d * slot->loops);
  const LoopPosition at =
      d <= 0 ? LoopPosition{endless ? 0 : slot->loops - 1, 1} : Locate(t, d, slot->loops);
  const double progress = d <= 0 ? 1 : at.local / d;
  const bool forward = slot->loopType == LoopType::Restart || at.loop % 2 == 0;
  if (slot->apply) {
    slot->apply(EaseValue(slot->ease, static_cast<float>(forward ? progress : 1 - progress)));
  }
  return finished;
}

// Plays a sequence at `time` since its start (its delay included); true once past its end.
bool TweenSystem::PlaySequence(TweenId id, double time) {
  Slot* slot = Find(id);
  if (time < slot->delay) return false;
  const double d = slot->duration;
  // A sequence with no length plays everything at 0 once, whatever its loop count.
  if (d <= 0) {
    PlayRange(id, 0, 0, true);
    return true;
  }
  const bool endless = slot->loops < 0;
  const double total = endless ? Forever : d * slot->loops;
  const double t = std::min(time - slot->delay, total);
  const bool first = slot->played < 0;
  const LoopPosition begin = Locate(first ? 0 : slot->played, d, slot->loops);
  const LoopPosition end = Locate(t, d, slot->loops);
  // A long frame can cross several loops. With d = 2, played 1.5 and t 4.5, loop 0 plays 1.5 to 2,
  // loop 1 plays 0 to 2 and loop 2 plays 0 to 0.5, so loop 1 is not jumped over.
  for (long k = begin.loop; k <= end.loop; ++k) {
    slot = Find(id);
    if (!slot) return false;
    const double a = k == begin.loop ? begin.local : 0;
    const double b = k == end.loop ? end.local : d;
    const bool forward = slot->loopType == LoopType::Restart || k % 2 == 0;
    // A yoyo loop needs no rewind, because it begins where the one before it ended.
    if (k > begin.loop && slot->loopType == LoopType::Restart) Rewind(id);
    slot = Find(id);
    if (!slot) return false;
    // Going back, the time is mirrored before easing: with d = 4 and a linear ease, x = 1 gives 3.
    // An overshooting ease can put the clock below 0 or past d.
    auto clock = [&](double x) {
      return d * EaseValue(slot->ease, static_cast<float>((forward ? x : d - x) / d));
    };
    // The start counts on the first play and at each later loop; otherwise the previous range
    // already covered it, and a callback there would run twice.
    PlayRange(id, clock(a), clock(b), first || k > begin.loop);
  }
  slot = Find(id);
  if (!slot) return false;
  slot->played = t;
  return !endless && t >= total;
}

// Moves the sequence clock from `from` to `to`: its tweens play where the clock now stands (in
// order going forward, in reverse going back), and callbacks passed going forward run.
void TweenSystem::PlayRange(TweenId id, double from, double to, bool includeStart) {
  const bool forward = to >= from;
  Slot* slot = Find(id);
  if (!slot) return;
  const std::size_t count = slot->entries.size();
  for (std::size_t j = 0; j < count; ++j) {
    slot = Find(id);
    if (!slot || !slot->target) return;
    const Entry& entry = slot->entries[forward ? j : count - 1 - j];
    const double start = entry.start;
    if (entry.tween.generation == 0) {
      const bool passed = (includeStart ? start >= from : start > from) && start <= to;
      if (forward && passed) {
        // Copied, because the callback may append to this sequence, which can move the entries in
        // memory.
        const std::function<void()> callback = entry.callback;
        if (callback) callback();
      }
      continue;
    }
    const TweenId child = entry.tween;
    const Slot* c = Find(child);
    // Going back, a tween that has not started is left alone; one whose start lies ahead of the
    // clock is clamped to 0 and shows its start value.
    if (!c || (forward ? to < start : !c->started)) continue;
    Drive(child, std::clamp(to - start, 0.0, c->FullDuration()), forward);
  }
}

void TweenSystem::Drive(TweenId child, double local, bool forward) {
  Slot* c = Find(child);
  if (!c || !c->target || local == c->lastLocal) return;
  const double previous = c->lastLocal;
  c->lastLocal = local;
  PlayTween(child, local);
  c = Find(child);
  if (!c) return;
  const double full = c->FullDuration();
  // Only a move across the end counts, so holding at the end does not repeat the callback. It is
  // copied, not moved, so that a later loop can run it again.
  if (forward && previous < full && local >= full && c->onComplete && c->target) {
    const std::function<void()> callback = c->onComplete;
    callback();
  }
}

// Before a restart loop: the tweens that ran go back to their start values, last first.
void TweenSystem::Rewind(TweenId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  // When two tweens write the same property, this order writes the earlier one's start value last,
  // so that value stands.
  for (std::size_t j = slot->entries.size(); j-- > 0;) {
    slot = Find(id);
    if (!slot) return;
    const TweenId child = slot->entries[j].tween;
    const Slot* c = Find(child);
    // A local time of 0 also resets lastLocal, which lets the end be crossed again in the next
    // loop.
    if (c && c->started) Drive(child, 0, false);
  }
}

}  // namespace Quorvel::Engine
