/*
 * Shapes a progress between 0 and 1 by a chosen curve. EaseValue clamps the input and picks the
 * formula; Out and InOut derive the other two forms of a family from its in curve, so changing
 * that curve changes all three. Bounce goes the other way round: OutBounce holds the formula and
 * InBounce mirrors it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

namespace {

// Makes InBack dip to about -0.1, near t = 0.42, before it climbs to 1.
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

float InBack(float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); }

float InElastic(float t) {
  // At t = 0 the formula would give about -0.0005, so the ends are returned as they are.
  if (t <= 0 || t >= 1) return t;
  const float s = ElasticPeriod / 4;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * Math::Pi / ElasticPeriod);
}

// Four arcs of one parabola, shifted so that neighbours meet at 1: at t = 1/2.75 the first gives 1
// and the second 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// Every family from its "in" curve: "out" is the in curve mirrored, "in-out" joins the two.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With InQuad, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) { return Power(t, 2); }
float InCubic(float t) { return Power(t, 3); }
float InQuart(float t) { return Power(t, 4); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float EaseValue(Ease ease, float t) {
  t = Math::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(InQuart, t);
    case Ease::InOutQuart:
      return InOut(InQuart, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  return t;
}

}  // namespace Quorvel::Engine
