/*
 * Builds ready-made tweens out of pairs of nested functions. The outer one runs when the tween
 * starts and reads the start value, so a delayed or sequenced tween begins from wherever earlier
 * ones left the object; the inner one writes the value for a given progress. Both hold a bare
 * Transform pointer and depend on the tween being bound to its game object: once that is gone, the
 * system stops calling them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Punch.h"

namespace Quorvel::Engine::Tweens {

namespace {

Vector3 PositionIn(const Transform& t, Space space) {
  return space == Space::World ? t.position() : t.localPosition();
}

void SetPositionIn(Transform& t, Space space, const Vector3& p) {
  if (space == Space::World) {
    t.SetPosition(p);
  } else {
    t.SetLocalPosition(p);
  }
}

}  // namespace

Tween Detail::Create(Object& target, float duration, TweenStartup startup) {
  TweenSystem& system = TweenSystem::Install(Runtime::Current());
  return Tween(system.CreateTween(target, duration, std::move(startup)));
}

Tween Move(Transform& transform, const Vector3& to, float duration, Space space) {
  Transform* t = &transform;
  return Detail::Create(transform.gameObject(), duration, [t, to, space]() -> TweenApply {
    const Vector3 from = PositionIn(*t, space);
    return [t, from, to, space](float p) { SetPositionIn(*t, space, LerpUnclamped(from, to, p)); };
  });
}

Tween MoveAxis(Transform& transform, Axis axis, float to, float duration, Space space) {
  Transform* t = &transform;
  // Used as an index into the vector, so the values of Axis must follow the order of its
  // components.
  const int i = static_cast<int>(axis);
  return Detail::Create(transform.gameObject(), duration, [t, i, to, space]() -> TweenApply {
    const float from = PositionIn(*t, space)[i];
    return [t, i, from, to, space](float p) {
      // The whole position is read again each time, so that tweens on other axes can run
      // alongside.
      Vector3 now = PositionIn(*t, space);
      now[i] = LerpUnclamped(from, to, p);
      SetPositionIn(*t, space, now);
    };
  });
}

Tween Scale(Transform& transform, const Vector3& to, float duration) {
  Transform* t = &transform;
  return Detail::Create(transform.gameObject(), duration, [t, to]() -> TweenApply {
    const Vector3 from = t->localScale();
    return [t, from, to](float p) { t->SetLocalScale(LerpUnclamped(from, to, p)); };
  });
}

Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                 float elasticity) {
  Transform* t = &transform;
  // Half a second at 10 swings a second gives 5.
  const int swings = PunchSwings(duration, vibrato);
  return Detail::Create(transform.gameObject(), duration,
                        [t, punch, swings, elasticity]() -> TweenApply {
                          const Vector3 rest = t->localScale();
                          return [t, rest, punch, swings, elasticity](float p) {
                            // The offset is 0 at progress 1, so the scale ends at rest.
                            t->SetLocalScale(rest + punch * PunchOffset(p, swings, elasticity));
                          };
                        });
}

Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, int resolution,
           Space space) {
  Transform* t = &transform;
  return Detail::Create(
      transform.gameObject(), duration,
      [t, waypoints = std::move(waypoints), resolution, space]() mutable -> TweenApply {
        // The curve starts where the transform stands now, ahead of the given waypoints. They can
        // be moved out below because a startup function runs only once.
        waypoints.insert(waypoints.begin(), PositionIn(*t, space));
        CatmullRomPath path(std::move(waypoints), resolution);
        return [t, path = std::move(path), space](float p) {
          SetPositionIn(*t, space, path.Evaluate(p));
        };
      });
}

Sequence NewSequence(Object& target) {
  return Sequence(TweenSystem::Install(Runtime::Current()).CreateSequence(target));
}

int Kill(const Object& target) {
  // Current rather than Install: with no system there is nothing to kill, and none is created.
  TweenSystem* system = TweenSystem::Current();
  return system ? system->Kill(target) : 0;
}

int Kill(const Transform& transform) { return Kill(transform.gameObject()); }

void SetCapacity(int tweens, int sequences) {
  // Tweens and sequences share the same slots, so the two counts are added.
  TweenSystem::Install(Runtime::Current())
      .Reserve(static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0)));
}

}  // namespace Quorvel::Engine::Tweens
