#pragma once
// Theme timings and the grading distances of hits.

namespace Quorvel {

struct ChangeThemeConfig {
  // The grade banners.
  enum class TypeOfCombo { Cool = 0, Great = 1, Perfect = 2, FerverTime = 3, EndlessMode = 4 };

  static inline float TimeChangeBackground = 1;  // seconds of a background or road change
  static inline float TimeChangeTree = 1;        // seconds of a scenery or border change
  static inline float MinAlphaSprite = 0;
  static inline float MaxAlphaSprite = 1;
  static inline float MaxLimitPerfect = 0.8f;  // largest sideways distance of a perfect hit
  static inline float MaxLimitGood = 1.5f;     // largest sideways distance that shows Cool
};

}  // namespace Quorvel
