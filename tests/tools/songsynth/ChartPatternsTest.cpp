/*
 * Passes small hand-built drafts to MarkHandEditedGroups and checks which events it groups and
 * with what pattern. Melody lays out the notes; one test varies the contour inside the group, the
 * other tries places where no group may form. The marking changes a draft in place, so each case
 * has its own.
 */
#include <gtest/gtest.h>

#include "tools/songsynth/ChartDraft.h"

using namespace Quorvel::SongSynth;

namespace {

// Ordinary melody notes half a second apart, in sections of `perSection` notes.
std::vector<DraftEvent> Melody(const std::vector<float>& pitches, std::size_t perSection) {
  std::vector<DraftEvent> draft;
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    DraftEvent d;
    d.event.startTime = d.event.endTime = 0.5 * static_cast<double>(i);
    d.pitch = pitches[i];
    d.fromLead = true;
    // Integer division numbers the sections: with 8 notes in each, notes 0 to 7 fall in section 0
    // and note 8 opens section 1.
    d.section = i / perSection;
    draft.push_back(d);
  }
  return draft;
}

TEST(HandEditedGroups, TheMelodysContourChoosesThePattern) {
  struct Case {
    std::vector<float> group;
    float next;  // the note after the group, which must not continue its pattern
    ChartPattern pattern;
    int noteTypeIndex;
    int numOfProp;
  };
  // Repeated pitches give a straight line, a rise or a fall gives a diagonal with its own type
  // index, and turning back and forth gives a zigzag. The third case shows that a fall may hold a
  // repeated pitch.
  const Case cases[] = {
      {{64, 64, 64, 64}, 72, ChartPattern::StraightLine, 0, 1},
      {{60, 62, 64, 65}, 40, ChartPattern::DiagonalLine, 2, 0},
      {{67, 65, 65, 64}, 72, ChartPattern::DiagonalLine, 1, 0},
      {{60, 64, 60, 64}, 72, ChartPattern::ZigZag, 1, 0},
  };
  for (const Case& c : cases) {
    // Section 0 is never grouped; the group opens section 1 after section 0's last note.
    std::vector<float> pitches(8, 50);
    pitches.insert(pitches.end(), c.group.begin(), c.group.end());
    // The next note breaks the contour: after 60, 62, 64, 65 a drop to 40 ends the rise, so the
    // group stays at four.
    pitches.insert(pitches.end(), {c.next, 50});
    auto draft = Melody(pitches, 8);
    // The limit equals the spacing of the notes, so a gap of exactly the limit must still be
    // allowed.
    MarkHandEditedGroups(draft, 1, 0.5);
    const std::size_t first = 8;
    for (std::size_t i = 0; i < draft.size(); ++i) {
      const bool inGroup = i >= first && i < first + c.group.size();
      const ChartEvent& e = draft[i].event;
      EXPECT_EQ(e.isHandEdited, inGroup) << i;
      if (!inGroup) continue;
      EXPECT_EQ(e.pattern, c.pattern) << i;
      EXPECT_EQ(e.noteTypeIndex, c.noteTypeIndex);
      EXPECT_EQ(e.numOfProp, c.numOfProp);
      // For a group on events 8 to 11 the marks are 1, 0, 0, 2.
      EXPECT_EQ(e.startAndEndRange, i == first ? 1 : i + 1 == first + c.group.size() ? 2 : 0);
    }
  }
}

TEST(HandEditedGroups, NeverAfterAGateOrLongNoteNorInTheFirstSectionNorWhenSparse) {
  auto after = [](ChartNote note) {
    auto draft = Melody({50, 50, 50, 50, 55, 60, 62, 64}, 4);
    // Event 4 opens section 1, so the rising 60, 62, 64 come straight after the gate or long note.
    // A gate does not count as melody, hence the flag below.
    draft[4].event.note = note;
    draft[4].fromLead = note == ChartNote::Long;
    return draft;
  };
  struct Case {
    const char* what;
    std::vector<DraftEvent> draft;
    double longestGap;
  };
  Case cases[] = {{"after a gate", after(ChartNote::Gate), 0.5},
                  {"after a long note", after(ChartNote::Long), 0.5},
                  {"in the first section", Melody({60, 62, 64, 65, 67, 69}, 10), 0.5},
                  {"too far apart", Melody({50, 50, 60, 62, 64, 65}, 2), 0.4}};
  for (Case& c : cases) {
    // Up to three groups are asked for, so it is the placement and not the count that keeps them
    // out.
    MarkHandEditedGroups(c.draft, 3, c.longestGap);
    for (const DraftEvent& d : c.draft) EXPECT_FALSE(d.event.isHandEdited) << c.what;
  }
}

}  // namespace
