/*
 * Finds the first key at or after the requested time and blends from the key before it, while
 * times outside the keys hold the nearest end value.
 */
#include "engine/ui/AnimationClip.h"

namespace Quorvel::Engine {

Vector3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return Vector3(0);
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (property == AnimatedProperty::Active) return time >= b.time ? b.value : a.value;
    const float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    // Eases the fraction, so 0.25 becomes 0.156 while 0.5 stays put.
    if (smooth) t = t * t * (3 - 2 * t);
    return a.value + (b.value - a.value) * t;
  }
  return keys.back().value;
}

}  // namespace Quorvel::Engine
