/*
 * Converts between lanes and x positions, and draws x positions, lanes and other numbers within
 * the spacing limits. The draws that must avoid some values redraw until one fits, so they first
 * make sure that there is one and otherwise log and return the low end. The side-note rule hands
 * its band to the draw through m_indexPosLeft and m_indexPosRight, while the shuffled cycle stays
 * in m_typeSortFoward between calls.
 */
#include "game/core/VessiqConfig.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/core/Common.h"

namespace Quorvel {

using Engine::Random;

float VessiqConfig::GetXPositionByIndex(int index) {
  if (index == 0) return LeftPosLimit;
  if (index == 2) return RightPosLimit;
  return 0;
}

int VessiqConfig::GetIndexByXPosition(float position) {
  // With limits of -2.5 and 2.5 the boundaries are -1.25 and 1.25, so 1.25 is still lane 1 and 1.3
  // is lane 2.
  if (position <= LeftPosLimit * 0.5f) return 0;
  if (position <= RightPosLimit * 0.5f) return 1;
  return 2;
}

float VessiqConfig::RandomDifferentInRange(float minRange, float maxRange) {
  // Without this check the redraw loop below might never end: at most the two limits themselves
  // would pass.
  if (minRange <= LeftPosLimit && maxRange >= RightPosLimit) {
    Common::LogErrorFormat("RandomDifferentInRange: ({}, {}) leaves no room in the road", minRange,
                           maxRange);
    return LeftPosLimit;
  }
  float x = Random::Range(LeftPosLimit, RightPosLimit);
  while (minRange < x && x < maxRange) x = Random::Range(LeftPosLimit, RightPosLimit);
  return x;
}

int VessiqConfig::RandomDifferentElements(int minValue, int maxValue,
                                          std::initializer_list<int> element) {
  const auto excluded = [&](int v) {
    return std::find(element.begin(), element.end(), v) != element.end();
  };
  bool anyLeft = false;
  // An empty range leaves anyLeft false too, so it ends in the error branch.
  for (int v = minValue; v <= maxValue && !anyLeft; ++v) anyLeft = !excluded(v);
  if (!anyLeft) {
    Common::LogErrorFormat("RandomDifferentElements: every value of [{}, {}] is excluded", minValue,
                           maxValue);
    return minValue;
  }
  // The upper bound of the integer draw is exclusive, so maxValue + 1 lets maxValue come up.
  int value = Random::Range(minValue, maxValue + 1);
  while (excluded(value)) value = Random::Range(minValue, maxValue + 1);
  return value;
}

int VessiqConfig::RandomDifferentLastElement(int minValue, int maxValue) {
  if (maxValue < minValue) {
    Common::LogErrorFormat("RandomDifferentLastElement: the range [{}, {}] is empty", minValue,
                           maxValue);
    return minValue;
  }
  auto& cycle = m_typeSortFoward;
  if (cycle.empty() || static_cast<long>(cycle.size()) < maxValue) {
    cycle.clear();
    for (int v = minValue; v <= maxValue; ++v) cycle.push_back(v);
    const int count = static_cast<int>(cycle.size());
    for (int p = 0; p < count; ++p) std::swap(cycle[p], cycle[Random::Range(0, count)]);
    // Swaps 3 to the front: [1, 4, 3, 2] becomes [3, 4, 1, 2].
    for (int p = 0; p < count; ++p) {
      if (cycle[p] == 3) std::swap(cycle[p], cycle[0]);
    }
  } else {
    // Sends the value returned last to the back: [3, 4, 1, 2] becomes [4, 1, 2, 3] and 4 is
    // returned.
    std::rotate(cycle.begin(), cycle.begin() + 1, cycle.end());
  }
  return cycle.front();
}

std::vector<std::vector<int>> VessiqConfig::SeparationListNote(const std::vector<int>& listInput,
                                                               int step) {
  std::vector<std::vector<int>> runs;
  if (step <= 0) return runs;
  for (int value : listInput) {
    // A run is opened only when a value needs it, so no empty run trails: five values with step 2
    // give runs of 2, 2 and 1.
    if (runs.empty() || static_cast<int>(runs.back().size()) == step) runs.emplace_back();
    runs.back().push_back(value);
  }
  return runs;
}

void VessiqConfig::SetLimitPositionLeftAndRight(float xOfCurrentBox) {
  // A note at 2.5 with a gap of 2.2 gets the band 0.3 to 2.5, which leaves only the road to its
  // left.
  m_indexPosLeft = std::max(xOfCurrentBox - LimitXBetweenBoxAndProp, LeftPosLimit);
  m_indexPosRight = std::min(xOfCurrentBox + LimitXBetweenBoxAndProp, RightPosLimit);
}

float VessiqConfig::RulesRandomPositionProp(float xOfCurrentBox) {
  SetLimitPositionLeftAndRight(xOfCurrentBox);
  return RandomDifferentInRange(m_indexPosLeft, m_indexPosRight);
}

float VessiqConfig::RulesRandomPosXForNormalPos(float xOfLastBox) {
  return Random::Range(std::max(LeftPosLimit, xOfLastBox - LimitXBetweenTwoBox),
                       std::min(RightPosLimit, xOfLastBox + LimitXBetweenTwoBox));
}

int VessiqConfig::RulesRandomPosForThreeLaneRandom(float lastPosition, float distance) {
  if (distance < LimitDistanceBetweenTwoBox) return GetIndexByXPosition(lastPosition);
  return Random::Range(0, 3);
}

int VessiqConfig::RulesRandomIndexOfStraingthLineByNoteTypeIndex(int noteTypeIndex, float distance,
                                                                 float xLastPos) {
  if (distance < LimitDistanceBetweenTwoBox) return GetIndexByXPosition(xLastPos);
  // Drawn before the lane is tested, so both outcomes below advance the shared generator by one
  // draw.
  const int side = Random::Range(0, 2);
  if (noteTypeIndex == 0 || noteTypeIndex == 2) return 1;
  // Doubling maps 0 and 1 to the side lanes 0 and 2.
  return side * 2;
}

}  // namespace Quorvel
