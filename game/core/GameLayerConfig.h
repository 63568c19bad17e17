#pragma once
// Physics layers, HUD timings and scenery ranges.

#include "engine/core/Math.h"

namespace Quorvel {

class GameLayerConfig {
 public:
  static inline float SlideFirstTimeProcess = 0.08f;
  static inline float SlideFirstFerverTime = 0.083f;
  static inline float SlideEndFerverTime = 0.98f;
  static inline float ScorePunchScaleTime = 0.2f;
  static inline Engine::Vector3 ScoreScale{0.1f, 0.1f, 0.1f};
  static constexpr int Layer_Main_Player = 8;
  static constexpr int Layer_Wall_DesPawn = 9;
  static constexpr int Layer_Main_Box = 10;
  static constexpr int Layer_Prop = 11;
  static constexpr int Layer_Switch_Box = 12;
  static constexpr int Layer_Gun_Machine_Box = 13;
  static constexpr int Layer_Key_Item = 14;
  static constexpr int Layer_Coin_Item = 15;
  static inline float MinLeftTreePos = -20;
  static inline float MaxLeftTreePos = -12.5f;
  static inline float MinRightTreePos = 12.5f;
  static inline float MaxRightTreePos = 20;
  static inline float FarPositionLimitTree = 180;
  static inline float BackPositionLimitTree = -20;

  // An x beside the road for scenery; consecutive results alternate between the two sides.
  static float RandomOutRange();

 private:
  static inline float m_typeSortFoward = 0;
};

}  // namespace Quorvel
