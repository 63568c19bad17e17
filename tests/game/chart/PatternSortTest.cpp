/*
 * Tests how GenerateAndSortNoteType draws note types and side-note counts, and how it turns
 * diagonal and zig-zag groups into x positions. Notes are built in memory and passed straight to
 * the static methods. The class keeps its line, the last x and the middle index in static members
 * between calls, so a group must be walked in note order, and tests set those members where a
 * starting state matters. The fixture resets that state before every test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/chart/GenerateAndSortNoteType.h"
#include "tests/game/chart/ChartText.h"
#include "tests/game/chart/WorkingState.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

using G = GenerateAndSortNoteType;
using NoteTypes = TypeOfData::NoteTypes;
using StartEndRange = TypeOfData::StartEndRange;
using PropTypes = TypeOfData::PropTypes;

class PatternSort : public ::testing::Test {
 protected:
  void SetUp() override { StartAsFreshProcess(5); }
};

std::vector<Note> Notes(int count) {
  std::vector<Note> list;
  for (int k = 0; k < count; ++k) list.push_back(At(1.0f + 0.25f * static_cast<float>(k)));
  return list;
}

// The y is start time multiplied by index, so evenly timed notes are not evenly spaced in y: notes
// 10, 11 and 13 have 35, 41.25 and 55.25.
float Y(const std::vector<Note>& list, int k) { return list[k].StartTime * static_cast<float>(k); }

// The x a line through (ya, a) and (yb, b) has at y.
float OnLine(float a, float b, float ya, float yb, float y) {
  // ya and yb must differ, or this divides by zero.
  return a + (b - a) * (y - ya) / (yb - ya);
}

TEST_F(PatternSort, TheDrawLeavesTheFirstNoteGatesAndHandEditedNotesAlone) {
  std::vector<Note> list = Notes(300);
  for (int k = 0; k < 300; ++k) {
    Note& n = list[k];
    // The draw produces neither ZicZac nor variant 7, so these two values reveal later whether a
    // note was touched.
    n.NoteType = NoteTypes::ZicZac;
    n.NoteTypeIndex = 7;
    n.NumOfProp = PropTypes::One;
    if (k % 10 == 3) n.NoteID = SoundType::SOUND_GUN_Change;
    if (k % 7 == 5) n.IsHandEdited = true;
  }
  // The draw changes the list in place, so the tests for gates and hand-edited notes read this
  // copy.
  const std::vector<Note> before = list;
  G::RandomNoteTypeAndProp(list);

  std::set<NoteTypes> drawn;
  for (int k = 0; k < 300; ++k) {
    const Note& n = list[k];
    if (k == 0 || before[k].NoteID == SoundType::SOUND_GUN_Change || before[k].IsHandEdited) {
      EXPECT_EQ(n.NoteType, NoteTypes::ZicZac) << k;
      EXPECT_EQ(n.NoteTypeIndex, 7) << k;
      EXPECT_EQ(n.NumOfProp, PropTypes::One) << k;
      continue;
    }
    drawn.insert(n.NoteType);
    // A diagonal gets a variant and no side notes. Other types get 0 to 2 side notes, and their
    // variant stays at the 7 set above.
    if (n.NoteType == NoteTypes::DiagonalLine) {
      EXPECT_EQ(static_cast<int>(n.NumOfProp), 0) << k;
      EXPECT_TRUE(n.NoteTypeIndex == 1 || n.NoteTypeIndex == 2) << k;
    } else {
      EXPECT_GE(static_cast<int>(n.NumOfProp), 0) << k;
      EXPECT_LE(static_cast<int>(n.NumOfProp), 2) << k;
      EXPECT_EQ(n.NoteTypeIndex, 7) << k;
    }
  }
  EXPECT_EQ(drawn, (std::set<NoteTypes>{NoteTypes::Random, NoteTypes::StrainghtLine,
                                        NoteTypes::DiagonalLine, NoteTypes::ThreeLaneRandom}));
}

TEST_F(PatternSort, ADiagonalGroupRunsAlongItsLineAndEndsAtItsEndMark) {
  std::vector<Note> list = Notes(15);
  // Note 14 is a diagonal too, but lies after the end mark on 13.
  for (int k = 10; k <= 14; ++k) list[k].NoteType = NoteTypes::DiagonalLine;
  list[10].StartAndEndRange = StartEndRange::Start;
  list[13].StartAndEndRange = StartEndRange::END;

  std::vector<float> x(15, 0);
  for (int k = 10; k <= 14; ++k) {
    x[k] = G::GetXByRulesOfDiagonaline(k - 1, k, 0, 2, list);
    // The result becomes the current x before the next call; note 14 is expected to repeat it.
    G::m_xOfCurentBox = x[k];
  }
  EXPECT_FLOAT_EQ(x[10], -2.5f);
  EXPECT_NEAR(x[13], 2.5f, 1e-4f);
  for (int k : {11, 12}) {
    // For note 11 this is -2.5 + 5 * 6.25 / 20.25, about -0.96.
    EXPECT_NEAR(x[k], OnLine(-2.5f, 2.5f, Y(list, 10), Y(list, 13), Y(list, k)), 1e-4f) << k;
  }
  EXPECT_FLOAT_EQ(x[14], x[13]) << "a diagonal note after the end mark stays where the last was";
}

TEST_F(PatternSort, AZigZagRunsOutToItsMiddleNoteAndBack) {
  std::vector<Note> list = Notes(25);
  for (int k = 20; k <= 24; ++k) {
    list[k].NoteType = NoteTypes::ZicZac;
    list[k].NoteTypeIndex = 1;
  }
  list[20].StartAndEndRange = StartEndRange::Start;
  list[24].StartAndEndRange = StartEndRange::END;

  std::vector<float> x(25, 0);
  for (int k = 20; k <= 24; ++k) x[k] = G::GetXByRulesOfZicZac(k - 1, k, 2, 1, list);
  // The middle of notes 20 to 24. The line is laid anew there: note 21 lies on the way from 2.5 to
  // 0, at about 1.28, and note 23 on the way back, at 1.225.
  EXPECT_EQ(G::midCount, 22);
  EXPECT_FLOAT_EQ(x[20], 2.5f);
  EXPECT_NEAR(x[21], OnLine(2.5f, 0, Y(list, 20), Y(list, 22), Y(list, 21)), 1e-4f);
  EXPECT_NEAR(x[22], 0, 1e-4f);
  EXPECT_NEAR(x[23], OnLine(0, 2.5f, Y(list, 22), Y(list, 24), Y(list, 23)), 1e-4f);
  EXPECT_NEAR(x[24], 2.5f, 1e-4f);
  // The zig-zag rule records the last x itself.
  EXPECT_FLOAT_EQ(G::m_xOfLastBox, x[24]);
}

TEST_F(PatternSort, AOneNoteZigZagStandsInItsFirstLaneAndSetsNoLine) {
  std::vector<Note> list = Notes(5);
  list[3].NoteType = NoteTypes::ZicZac;
  list[3].StartAndEndRange = StartEndRange::Start;
  // Both members are preset to values the test can recognise, so a write by the call would show.
  G::m_m = 0.5f;
  G::m_c = 0.25f;
  EXPECT_FLOAT_EQ(G::GetXByRulesOfZicZac(2, 3, 0, 2, list), -2.5f);
  EXPECT_FLOAT_EQ(G::m_m, 0.5f);
  EXPECT_FLOAT_EQ(G::m_c, 0.25f);
}

TEST_F(PatternSort, AZigZagStartingAfterALongNoteStartsWhereTheLongNoteEnded) {
  std::vector<Note> list = Notes(5);
  list[1].NoteID = SoundType::SOUND_GUN_Machine;
  list[2].NoteType = NoteTypes::ZicZac;
  list[2].StartAndEndRange = StartEndRange::Start;
  // Lane 0 would put the first note at -2.5, but the x left by the long note takes precedence.
  G::m_xOfLastBox = 1.1f;
  EXPECT_FLOAT_EQ(G::GetXByRulesOfZicZac(1, 2, 0, 2, list), 1.1f);
}

TEST_F(PatternSort, GroupLanesFollowTheVariantAndTheLastX) {
  Note adjacent = At(1);
  adjacent.NoteTypeIndex = 1;
  Note full = At(1);
  full.NoteTypeIndex = 2;
  // Pairs are first lane and second lane. Variant 1 goes to a neighbouring lane, and from the
  // middle it may go either way. Variant 2 crosses the road: a last x of 0 counts as right and
  // gives 2 to 0, while -0.1 gives 0 to 2. A note without a variant gets 0 and 0.
  const struct {
    Note note;
    float lastX;
    float distance;
    std::set<std::pair<int, int>> lanes;
  } cases[] = {
      {adjacent, 2.5f, 1, {{2, 1}}},      {adjacent, -2.5f, 1, {{0, 1}}},
      {adjacent, 0, 1, {{1, 0}, {1, 2}}}, {full, 0, 1, {{2, 0}}},
      {full, -0.1f, 1, {{0, 2}}},         {At(1), 0, 1, {{0, 0}}},
  };
  for (const auto& c : cases) {
    G::m_xOfLastBox = c.lastX;
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 100; ++i) {
      const Vector2Int lanes = G::GetIndexTwoOfThreeLane(c.note, c.distance);
      seen.insert({lanes.x, lanes.y});
    }
    EXPECT_EQ(seen, c.lanes) << "variant " << c.note.NoteTypeIndex << " after x " << c.lastX;
  }
}

TEST_F(PatternSort, LinesKeepEveryNoteInsideTheRoad) {
  G::CaculateDirectionVector(-2.5f, 2.5f, 0, 10);
  EXPECT_FLOAT_EQ(G::GetXOfCurrentDirectionVector(5), 0);
  // Unclamped, the line would reach 7.5 here.
  EXPECT_FLOAT_EQ(G::GetXOfCurrentDirectionVector(20), 2.5f) << "past the end of its stretch";
  EXPECT_FLOAT_EQ(G::GetXOfCurrentDirectionVector(-10), -2.5f);
  // A stretch without length has no slope, so the starting x is used whatever y is asked for, even
  // infinity.
  G::CaculateDirectionVector(-2.5f, 2.5f, 3, 3);
  EXPECT_FLOAT_EQ(G::GetXOfCurrentDirectionVector(3), -2.5f) << "two notes with the same y";
  EXPECT_FLOAT_EQ(G::GetXOfCurrentDirectionVector(INFINITY), -2.5f);
}

TEST_F(PatternSort, LongDiagonalStretchesMayTakeEitherVariant) {
  std::set<int> variants;
  for (int i = 0; i < 100; ++i) {
    // Exactly 15 still gives variant 1; just above it both variants are possible.
    ASSERT_EQ(G::RulesOfDiagonaline(15), 1);
    variants.insert(G::RulesOfDiagonaline(15.1f));
  }
  EXPECT_EQ(variants, (std::set<int>{1, 2}));
}

}  // namespace
