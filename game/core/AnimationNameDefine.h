#pragma once

namespace Quorvel {

// Names of the gun's animations.
struct AnimationNameDefine {
  static constexpr const char* TargetGunActive = "attack";
  static constexpr const char* TargetGunIdle = "idle";
};

}  // namespace Quorvel
