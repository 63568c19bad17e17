#pragma once

namespace Quorvel {

struct PlayerControlConfig {
  static inline float PlayerScaledurationTime = 0.0667f;
  static inline float PlayerDirectionRotate = 90;
  static inline float TimeRewindWhenPauseGame = 1;  // seconds stepped back when play resumes
  static inline float LimitTimeForFirstNote = 0.1f;  // an earlier first note gets a lead-in
};

}  // namespace Quorvel
