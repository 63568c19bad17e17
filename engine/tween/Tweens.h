#pragma once
// Making tweens. Transform tweens are bound to the transform's object; value tweens to the
// object passed in. Every function attaches the runtime's TweenSystem on first use (see
// TweenSystem.h for when tweens run and how they end).
//
//   Tweens::Move(transform(), {0, 0, -20}, 2).SetEase(Ease::InCubic).OnComplete([this] { ... });
//   Tweens::PunchScale(score.transform(), {0.1f, 0.1f, 0.1f}, 0.2f);
//   Tweens::To(image, [&image] { return image.color.a; },
//              [&image](float a) { image.color.a = a; }, 0.0f, 0.4f);

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Quorvel::Engine::Tweens {

enum class Axis { X, Y, Z };

// Position (Space::World) or local position (Space::Self).
Tween Move(Transform& transform, const Vector3& to, float duration, Space space = Space::World);
// One coordinate only; the others stay free for other code to change meanwhile.
Tween MoveAxis(Transform& transform, Axis axis, float to, float duration,
               Space space = Space::World);
// Local scale.
Tween Scale(Transform& transform, const Vector3& to, float duration);
// Swings the local scale out by `punch` and back, settling where it started. `vibrato` is
// swings a second, `elasticity` (0..1) how far the swings back go past the start.
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1);
// From where the transform stands, along a smooth curve through the waypoints at an even speed.
// `resolution` is the pieces each stretch between two points is measured with.
Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
           int resolution = 10, Space space = Space::World);

// A value of `target` read and written through a getter and a setter: a float (an opacity, a
// fill), a Vector2/3/4 or a Color. The getter runs once, when the tween starts; the setter at
// every step. Neither runs once `target` is gone, so they may touch the target and what it owns.
template <class Get, class Set>
Tween To(Object& target, Get get, Set set, const std::decay_t<std::invoke_result_t<Get&>>& to,
         float duration);

// An empty sequence bound to `target`; it is dropped, tweens and callbacks included, once the
// target is gone. Each tween in it is also skipped once its own target is gone.
Sequence NewSequence(Object& target);

// Kills the tweens and sequences bound to the object (of a transform: to its object), without
// their completion callbacks. Answers how many.
int Kill(const Object& target);
int Kill(const Transform& transform);

// Keeps room for this many tweens and sequences at once; more are still accepted.
void SetCapacity(int tweens, int sequences);

namespace Detail {
Tween Create(Object& target, float duration, TweenStartup startup);
}

template <class Get, class Set>
Tween To(Object& target, Get get, Set set, const std::decay_t<std::invoke_result_t<Get&>>& to,
         float duration) {
  using Value = std::decay_t<std::invoke_result_t<Get&>>;
  return Detail::Create(target, duration,
                        [get = std::move(get), set = std::move(set), to]() mutable -> TweenApply {
                          const Value from = get();
                          return [set = std::move(set), from, to](float progress) mutable {
                            set(LerpUnclamped(from, to, progress));
                          };
                        });
}

}  // namespace Quorvel::Engine::Tweens
