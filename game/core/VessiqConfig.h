#pragma once
// Gameplay values of the road, lanes and pool item names. Those marked "run time" are rewritten
// during play and are not reset between songs.

#include <string>
#include <vector>

namespace Quorvel {

struct VessiqConfig {
  static inline float RoadSpeed = 210;
  static inline float TimeLiveNote = 4;
  static inline float TimePreloadNote = 2.2f;
  static inline int CountInitFirstNotes = 20;
  static inline float LeftPosLimit = -2.5f;
  static inline float RightPosLimit = 2.5f;
  static inline float LimitDistanceBetweenTwoBox = 15;  // run time: note spacing by stars
  static inline float LimitDistanceGunMachineBox = 10;
  static inline float LimitXBetweenTwoBox = 0.6f;
  static inline float LimitXBetweenBoxAndProp = 2.2f;
  static inline int DynamicBoxMoveSpeed = 1;
  static inline bool IsTutorialForTheFirstTime = false;  // run time: first game only
  static inline bool IsFirstTimePlayGame = false;        // run time: first game only
  static inline std::string BoxName = "Cube";            // run time: theme's note template
  static inline std::string CoinName = "Coin_Item";
  static inline std::string ColorBoundary = "Color_Boundary";  // run time: theme's gate template
  static inline std::string KeyName = "Key_Item";
  static inline std::string CoinFxTrailName = "fx_trail_coin";
  static inline std::string CoinFxName = "fx_shoot_coin";
  static inline std::vector<std::string> ArrayFx;  // run time: theme's hit effects
  static inline std::string BoxAppear = "fx_main_box_appaer_2";
  static inline int MaxColorBoxs = 2;
};

}  // namespace Quorvel
