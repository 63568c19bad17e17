#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps onto the value's
// way from start to end. Back and elastic curves overshoot, so the result may leave 0..1; every
// curve gives 0 at 0 and 1 at 1.

namespace Quorvel::Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// `t` is clamped to 0..1 first.
float EaseValue(Ease ease, float t);

}  // namespace Quorvel::Engine
