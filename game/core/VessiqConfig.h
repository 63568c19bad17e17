#pragma once
// Gameplay values of the road, lanes and pool item names, and the lane rules that turn lanes into
// x positions and draw positions, lanes and colours under distance constraints. Those marked
// "run time" are rewritten during play and are not reset between songs. Every draw uses the one
// process-wide generator. Main thread only.

#include <initializer_list>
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

  // Lanes 0, 1, 2 lie at the left limit, 0 and the right limit; any other index reads as 1.
  static float GetXPositionByIndex(int index);
  // The lane of an x, with the boundaries at half the limits (a boundary belongs to the left).
  static int GetIndexByXPosition(float position);

  // An x in the road outside the open interval (minRange, maxRange). An interval that leaves
  // no room on either side is a caller's error: it is logged and the left limit returned.
  static float RandomDifferentInRange(float minRange, float maxRange);
  // An int in [minValue, maxValue] that is not in `element`. With every value excluded (a
  // caller's error) it logs and returns minValue rather than drawing for ever.
  static int RandomDifferentElements(int minValue, int maxValue,
                                     std::initializer_list<int> element);
  // The next value of a cycle over minValue..maxValue, shuffled once and then rotated; a value
  // of 3 in the range comes first. The cycle lives for the process.
  static int RandomDifferentLastElement(int minValue, int maxValue);
  // listInput cut into runs of `step` values, the last one possibly shorter; empty for step <= 0.
  static std::vector<std::vector<int>> SeparationListNote(const std::vector<int>& listInput,
                                                          int step);

  // Sets the band around a note that its side note must avoid, clamped to the road.
  static void SetLimitPositionLeftAndRight(float xOfCurrentBox);
  // An x for a side note: outside the avoid band of the note at xOfCurrentBox.
  static float RulesRandomPositionProp(float xOfCurrentBox);
  // An x for a free note close to the previous one: within LimitXBetweenTwoBox of it.
  static float RulesRandomPosXForNormalPos(float xOfLastBox);
  // The lane of a three-lane note: the last note's lane when close, else any lane.
  static int RulesRandomPosForThreeLaneRandom(float lastPosition, float distance);
  // The lane of a straight line: the last note's lane when close; otherwise a line at a side
  // lane (noteTypeIndex 0 or 2) moves to the middle and any other moves to a random side.
  static int RulesRandomIndexOfStraingthLineByNoteTypeIndex(int noteTypeIndex, float distance,
                                                            float xLastPos);

 private:
  friend struct VessiqConfigProbe;  // tests start the working values afresh

  static inline float m_indexPosLeft = 0;
  static inline float m_indexPosRight = 0;
  static inline std::vector<int> m_typeSortFoward;
};

}  // namespace Quorvel
