/*
 * Tests the pass that prepares a whole chart before play, using the spawner of a real headless
 * main-game scene. Check replaces the chart held by the reader and runs CheckListDataEventViolate,
 * which finds dense runs and rewrites note types, side-note counts and range marks. The results
 * are in the reader's list, reached through Events(), and in the spawner's members, not in the
 * vector a test passed in.
 */
#include <gtest/gtest.h>

#include "tests/game/chart/MainGameFixture.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

using NoteTypes = TypeOfData::NoteTypes;
using StartEndRange = TypeOfData::StartEndRange;
using PropTypes = TypeOfData::PropTypes;
using Runs = std::vector<std::vector<int>>;

// Notes at the given times, all free (Random) notes; v = 210 and the spacing 15 make notes
// closer than 1/14 s a dense run.
std::vector<Note> NotesAt(const std::vector<float>& times) {
  std::vector<Note> list;
  for (float t : times) list.push_back(At(t));
  return list;
}

class Preprocess : public MainGame {
 protected:
  // Load resets the process before it builds the scene. The second reset follows the build, so
  // choices made in Check do not carry on from it.
  void SetUp() override {
    Load(QuietChart());
    StartAsFreshProcess();
  }
  std::vector<Note>& Events() { return reader->Data.eventList; }
  // UseEvents also sets road speed 210 and no lead-in, which the distances expected in these tests
  // depend on.
  void Check(std::vector<Note> events) {
    UseEvents(std::move(events));
    spawner->CheckListDataEventViolate();
  }
};

TEST_F(Preprocess, DenseRunsAreMaximalChainsOfThreeOrMoreFreeNotes) {
  // Gaps of 0.05 s are 10.5 units, below the spacing of 15. Two close notes are not yet a run. A
  // hand-edited note breaks a chain: at index 4 it leaves two runs of three, at index 3 two pairs
  // that are too short to count.
  const struct {
    std::vector<float> times;
    std::vector<int> handEdited;
    Runs runs;
  } cases[] = {
      {{1, 2, 3, 4, 5}, {}, {}},
      {{1, 2, 2.05f, 2.1f, 2.15f, 2.2f, 4}, {}, {{1, 2, 3, 4, 5}}},
      {{1, 2, 2.05f, 3}, {}, {}},
      {{1, 2, 2.05f, 2.1f, 2.15f, 2.2f, 2.25f, 2.3f, 5}, {4}, {{1, 2, 3}, {5, 6, 7}}},
      {{1, 2, 2.05f, 2.1f, 2.15f, 2.2f, 5}, {3}, {}},
      // The first pair is measured from 0, not from the first note's time.
      {{0.01f, 0.02f, 0.03f, 1}, {}, {{0, 1, 2}}},
  };
  for (const auto& c : cases) {
    std::vector<Note> events = NotesAt(c.times);
    for (int k : c.handEdited) events[k].IsHandEdited = true;
    Check(events);
    EXPECT_EQ(spawner->m_arrayListNoteViolate, c.runs)
        << "case with " << c.times.size() << " notes";
    // The pass walks the chart with the shared box counter, which has to be back at 0 before play.
    EXPECT_EQ(BoxSpawner::m_boxCouting, 0);
    EXPECT_FALSE(spawner->m_isChecking);
  }
}

TEST_F(Preprocess, TheDryRunCreatesNothing) {
  // The scene has already placed its preloaded notes, so the count is compared with this value and
  // not with zero.
  const int before = pool->CountSpawned(VessiqConfig::BoxName);
  std::vector<Note> events = NotesAt({1, 1.02f, 1.04f, 1.06f, 1.08f, 2});
  for (auto& e : events) e.NoteType = NoteTypes::StrainghtLine;
  events[3].NoteType = NoteTypes::ThreeLaneRandom;
  Check(events);
  EXPECT_EQ(pool->CountSpawned(VessiqConfig::BoxName), before);
  ASSERT_EQ(spawner->m_listPosPreviewNote.size(), 6u);
  for (const auto& p : spawner->m_listPosPreviewNote) EXPECT_EQ(p.x, 0) << "lane placement gives 0";
  // Start time multiplied by road speed, with no lead-in added: 420.
  EXPECT_FLOAT_EQ(spawner->m_listPosPreviewNote[5].z, 2 * 210);
}

TEST_F(Preprocess, AFirstLongRunWithoutLongNotesStartsWithMovingNotes) {
  Check(NotesAt({1, 2, 2.05f, 2.1f, 2.15f, 2.2f, 4}));
  // The run of five is cut into a chunk of three and one of two. The first chunk becomes moving
  // notes; the second gets a line type with its own start and end marks.
  for (int k : {1, 2, 3}) {
    EXPECT_EQ(Events()[k].NoteType, NoteTypes::DynamicNote) << k;
    EXPECT_EQ(static_cast<int>(Events()[k].NumOfProp), 0) << k;
  }
  // The type is drawn, so the test accepts either and requires only that both notes of the chunk
  // share it.
  const NoteTypes second = Events()[4].NoteType;
  EXPECT_TRUE(second == NoteTypes::StrainghtLine || second == NoteTypes::DiagonalLine);
  EXPECT_EQ(Events()[5].NoteType, second);
  EXPECT_EQ(Events()[4].StartAndEndRange, StartEndRange::Start);
  EXPECT_EQ(Events()[5].StartAndEndRange, StartEndRange::END);
}

TEST_F(Preprocess, ALongRunWithALongNoteGetsOnlyLines) {
  std::vector<Note> events = NotesAt({1, 2, 2.05f, 2.1f, 2.15f, 2.2f, 4});
  events[2].NoteID = SoundType::SOUND_GUN_Machine;
  Check(events);
  for (int k = 1; k <= 5; ++k) {
    const NoteTypes t = Events()[k].NoteType;
    EXPECT_TRUE(t == NoteTypes::StrainghtLine || t == NoteTypes::DiagonalLine) << k;
  }
  // Notes 1 and 4 belong to different chunks, 1 to 3 and 4 to 5.
  EXPECT_NE(Events()[1].NoteType, Events()[4].NoteType) << "consecutive chunks alternate";
}

TEST_F(Preprocess, ShortRunsAlternateAndAGateKeepsItsTypeButTakesTheMark) {
  // Three runs of three with gaps of 0.02 s, or 4.2 units, separated by about a second.
  std::vector<Note> events = NotesAt({1, 2, 2.02f, 2.04f, 3, 3.02f, 3.04f, 4, 4.02f, 4.04f, 6});
  events[1].NoteID = SoundType::SOUND_GUN_Change;
  events[1].NoteType = NoteTypes::ZicZac;
  Check(events);
  ASSERT_EQ(spawner->m_arrayListNoteViolate, (Runs{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_EQ(Events()[1].NoteType, NoteTypes::ZicZac);
  EXPECT_EQ(Events()[1].StartAndEndRange, StartEndRange::Start);
  EXPECT_EQ(Events()[4].StartAndEndRange, StartEndRange::Start);
  EXPECT_EQ(Events()[6].StartAndEndRange, StartEndRange::END);
  // Compares one note from each run. Note 3 stands for the first run because note 1 is a gate and
  // keeps its own type.
  EXPECT_NE(Events()[3].NoteType, Events()[5].NoteType) << "short runs in a row alternate";
  EXPECT_NE(Events()[5].NoteType, Events()[8].NoteType);
  EXPECT_EQ(Events()[5].NumOfProp, PropTypes::Two);
}

TEST_F(Preprocess, NotesAfterGatesAndLongNotesAreRepaired) {
  // Notes a second apart form no dense run, so the changes below come from the repair of
  // neighbours. Notes 2 and 4 follow gates and note 6 follows a long note; all three fall back to
  // Random.
  std::vector<Note> events = NotesAt({1, 2, 3, 4, 5, 6, 7, 8});
  events[1].NoteID = SoundType::SOUND_GUN_Change;
  events[2].NoteType = NoteTypes::StrainghtLine;
  events[2].NumOfProp = PropTypes::Two;
  events[3].NoteID = SoundType::SOUND_GUN_Change;
  events[4].NoteType = NoteTypes::DiagonalLine;
  events[4].NumOfProp = PropTypes::None;
  events[5].NoteID = SoundType::SOUND_GUN_Machine;
  events[6].NoteType = NoteTypes::DynamicNote;
  events[7].NoteType = NoteTypes::DiagonalLine;
  events[7].IsHandEdited = true;
  Check(events);
  EXPECT_EQ(Events()[2].NoteType, NoteTypes::Random);
  // The two side notes set above are removed along with the line type.
  EXPECT_EQ(static_cast<int>(Events()[2].NumOfProp), 0);
  EXPECT_EQ(Events()[4].NoteType, NoteTypes::Random);
  EXPECT_EQ(Events()[4].NumOfProp, PropTypes::None) << "no side notes decided stays undecided";
  EXPECT_EQ(Events()[6].NoteType, NoteTypes::Random);
  EXPECT_EQ(Events()[7].StartAndEndRange, StartEndRange::Start)
      << "a diagonal after another type begins with a start mark, hand-edited or not";
}

}  // namespace
