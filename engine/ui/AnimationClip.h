#pragma once
// Key-framed animation data: tracks of one property of one object each, the object named by a
// path below the animator's object ("" is the object itself, "Panel/Icon" a descendant).
// Values are vectors; Alpha and Active read x (Active is on from 0.5 up and never blends).

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

enum class AnimatedProperty { LocalPosition, LocalScale, LocalEulerAngles, Alpha, Active };

struct Keyframe {
  float time = 0;
  Vector3 value{0, 0, 0};
};

struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<Keyframe> keys;  // in time order
  bool smooth = false;         // ease in and out between keys instead of straight lines

  Vector3 Evaluate(float time) const;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

}  // namespace Quorvel::Engine
