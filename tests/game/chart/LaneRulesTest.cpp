/*
 * Checks the lane and random-position rules of VessiqConfig by calling them directly, without a
 * chart or a scene. Fixed mappings are compared value by value. Random rules are called many
 * times, and the results are either held to bounds or collected in a set that must match the
 * possible values. Some rules remember earlier calls, so the fixture starts every test from fresh
 * state with one seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/core/VessiqConfig.h"
#include "tests/game/chart/WorkingState.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

// Tests that expect a full set of values need this to be large: with few draws a possible value
// could be missing and the comparison would fail.
constexpr int Draws = 400;

class LaneRules : public ::testing::Test {
 protected:
  void SetUp() override { StartAsFreshProcess(3); }
};

TEST_F(LaneRules, LanesAndXPositionsMapBothWays) {
  // The middle lane excludes its left border and includes its right one: -1.25 is still lane 0,
  // while 1.25 is lane 1.
  const std::pair<float, int> lanes[] = {{-2.5f, 0}, {-1.25f, 0}, {-1.24f, 1}, {0, 1},
                                         {1.25f, 1}, {1.26f, 2},  {2.5f, 2}};
  for (const auto& [x, lane] : lanes) EXPECT_EQ(VessiqConfig::GetIndexByXPosition(x), lane) << x;
  // Lane numbers outside 0 to 2, here 5 and -1, give the middle x of 0.
  const std::pair<int, float> positions[] = {{0, -2.5f}, {1, 0}, {2, 2.5f}, {5, 0}, {-1, 0}};
  for (const auto& [lane, x] : positions) {
    EXPECT_EQ(VessiqConfig::GetXPositionByIndex(lane), x) << lane;
  }
}

TEST_F(LaneRules, SideNotesStayOutOfTheBandAroundTheirNote) {
  struct Case {
    float note;
    std::function<bool(float)> allowed;
  };
  // A side note keeps 2.2 away from its note: for a note at 2.5 that leaves -2.5 to 0.3. The edge
  // cases also accept the road edge itself. The 1e-6 absorbs float rounding in 2.5 - 2.2.
  const Case cases[] = {
      {0, [](float x) { return (x >= -2.5f && x <= -2.2f) || (x >= 2.2f && x <= 2.5f); }},
      {2.5f, [](float x) { return (x >= -2.5f && x <= 0.3f + 1e-6f) || x == 2.5f; }},
      {-2.5f, [](float x) { return x == -2.5f || (x >= -0.3f - 1e-6f && x <= 2.5f); }},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < Draws; ++i) {
      const float x = VessiqConfig::RulesRandomPositionProp(c.note);
      ASSERT_TRUE(c.allowed(x)) << "note at " << c.note << " got a side note at " << x;
    }
  }
}

TEST_F(LaneRules, CloseFreeNotesStayNearThePreviousOne) {
  // The reach is 0.6 to either side, cut at the road edge: from 2.4 it would be 1.8 to 3.0, and
  // becomes 1.8 to 2.5.
  const std::tuple<float, float, float> cases[] = {
      {2.4f, 1.8f, 2.5f}, {0, -0.6f, 0.6f}, {-2.5f, -2.5f, -1.9f}};
  for (const auto& [last, lo, hi] : cases) {
    for (int i = 0; i < Draws; ++i) {
      const float x = VessiqConfig::RulesRandomPosXForNormalPos(last);
      ASSERT_GE(x, lo - 1e-6f);
      ASSERT_LE(x, hi + 1e-6f);
    }
  }
}

TEST_F(LaneRules, ExclusionsLeaveTheRemainingValues) {
  for (int i = 0; i < Draws; ++i) {
    ASSERT_EQ(VessiqConfig::RandomDifferentElements(0, 2, {0, 2}), 1);
    ASSERT_EQ(VessiqConfig::RandomDifferentElements(0, 2, {2, 1}), 0);
  }
  std::set<int> seen;
  for (int i = 0; i < Draws; ++i) seen.insert(VessiqConfig::RandomDifferentElements(0, 4, {3}));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 4})) << "the upper bound is a possible result";
}

TEST_F(LaneRules, ImpossibleExclusionsReturnInsteadOfDrawingForEver) {
  // With both values excluded the lower bound comes back. An excluded range of -3 to 3 covers the
  // whole road, so the left limit is returned.
  EXPECT_EQ(VessiqConfig::RandomDifferentElements(1, 2, {1, 2}), 1);
  EXPECT_EQ(VessiqConfig::RandomDifferentInRange(-3, 3), VessiqConfig::LeftPosLimit);
}

TEST_F(LaneRules, TheTypeCycleStartsWithThreeAndThenRotates) {
  std::vector<int> drawn;
  // The result depends on the calls before it, so the check for 3 in first place holds only from
  // fresh state.
  for (int i = 0; i < 9; ++i) drawn.push_back(VessiqConfig::RandomDifferentLastElement(1, 3));
  EXPECT_EQ(drawn[0], 3);
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.begin() + 3), (std::set<int>{1, 2, 3}));
  for (int i = 3; i < 9; ++i) EXPECT_EQ(drawn[i], drawn[i - 3]) << i;
}

TEST_F(LaneRules, LanesOfLinesAndThreeLaneNotes) {
  std::set<int> sides;
  for (int i = 0; i < Draws; ++i) {
    sides.insert(VessiqConfig::RulesRandomIndexOfStraingthLineByNoteTypeIndex(1, 20, 0));
    ASSERT_EQ(VessiqConfig::RulesRandomIndexOfStraingthLineByNoteTypeIndex(0, 20, 0), 1);
    ASSERT_EQ(VessiqConfig::RulesRandomIndexOfStraingthLineByNoteTypeIndex(2, 20, 0), 1);
  }
  EXPECT_EQ(sides, (std::set<int>{0, 2}));
  // The two functions take their arguments in opposite order: distance then last x here, last x
  // then distance below. At distance 10 the lane of the last x is kept, so 2.4 gives lane 2 and
  // -2.4 gives lane 0.
  EXPECT_EQ(VessiqConfig::RulesRandomIndexOfStraingthLineByNoteTypeIndex(1, 10, 2.4f), 2);
  EXPECT_EQ(VessiqConfig::RulesRandomPosForThreeLaneRandom(-2.4f, 10), 0);
  std::set<int> lanes;
  for (int i = 0; i < Draws; ++i)
    lanes.insert(VessiqConfig::RulesRandomPosForThreeLaneRandom(0, 15));
  EXPECT_EQ(lanes, (std::set<int>{0, 1, 2})) << "a distance of exactly the limit is not close";
}

TEST_F(LaneRules, ListsAreCutIntoRuns) {
  using Runs = std::vector<std::vector<int>>;
  EXPECT_EQ(VessiqConfig::SeparationListNote({4, 5, 6, 7, 8, 9, 10}, 3),
            (Runs{{4, 5, 6}, {7, 8, 9}, {10}}));
  EXPECT_EQ(VessiqConfig::SeparationListNote({1, 2}, 3), (Runs{{1, 2}}));
  // A run length of zero gives no runs at all.
  EXPECT_TRUE(VessiqConfig::SeparationListNote({1, 2}, 0).empty());
  EXPECT_TRUE(VessiqConfig::SeparationListNote({}, 3).empty());
}

}  // namespace
