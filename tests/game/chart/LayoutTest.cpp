/*
 * Sends whole charts through RunLayout, from JSON text to the list of placed objects, and checks
 * that list. ExpectPlayable holds the rules that apply to any accepted chart; one test feeds it a
 * long mixed chart, another a set of damaged ones. The remaining tests cover repeatability, the
 * notes placed before play and refused charts. Placement draws random values, so runs that are
 * compared must each start from StartAsFreshProcess with a chosen seed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/scenes/LayoutRun.h"
#include "tests/game/chart/ChartText.h"
#include "tests/game/chart/WorkingState.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

using NoteTypes = TypeOfData::NoteTypes;
using StartEndRange = TypeOfData::StartEndRange;

// A song-like chart: stretches of sparse and dense notes, long notes, gates, and hand-edited
// zig-zags and diagonals, 400 events in all.
std::vector<Note> SongLikeChart() {
  std::vector<Note> events;
  float t = 0.05f;
  for (int i = 0; i < 400; ++i) {
    // Spacing changes every 16 events and repeats after three bars: 0.5 s, then 0.04 s, then 0.12
    // s. Event 20 is in bar 1 and so follows at 0.04 s.
    const int bar = i / 16;
    t += bar % 3 == 1 ? 0.04f : (bar % 3 == 2 ? 0.12f : 0.5f);
    Note n = At(t, static_cast<SoundType>(1 + i % 3));
    if (i % 37 == 20) {
      n.NoteID = SoundType::SOUND_GUN_Machine;
      n.EndTime = t + 0.6f;
      // Time moves on by more than the 0.6 s length, so the next note starts after the long note
      // has ended.
      t += 0.7f;
    }
    // The gate and long-note periods first coincide at event 649, beyond the 400 built here, so no
    // gate inherits a long note's end time.
    if (i % 29 == 11) n.NoteID = SoundType::SOUND_GUN_Change;
    // Groups of five, such as events 40 to 44, open on the first note and close on the last. The
    // type follows the bar, which can change inside a group: events 140 to 143 are diagonals in
    // bar 8, but 144 is a zig-zag in bar 9.
    if (i % 50 >= 40 && i % 50 < 45) {
      n.IsHandEdited = true;
      n.NoteType = bar % 2 ? NoteTypes::ZicZac : NoteTypes::DiagonalLine;
      n.NoteTypeIndex = 1 + i % 2;
      if (i % 50 == 40) n.StartAndEndRange = StartEndRange::Start;
      if (i % 50 == 44) n.StartAndEndRange = StartEndRange::END;
    }
    events.push_back(n);
  }
  return events;
}

// What every layout must keep to, whatever the chart: each object inside the road at a finite
// distance, side notes in another colour than their note, gates never in the gun's colour (the
// layout run has no gun, which keeps colour 0), the closing marker never on the road.
void ExpectPlayable(const LayoutReport& report, int eventCount, const std::string& label) {
  // A failed ASSERT leaves only this helper; the calling test carries on with its next statement.
  ASSERT_TRUE(report.accepted) << label << ": " << report.refusal;
  ASSERT_FALSE(report.objects.empty()) << label;
  // Colour of the main note per event index. Side notes share the index of their note, so the
  // report must list the note first.
  std::map<int, int> noteColour;
  for (const LayoutObject& o : report.objects) {
    ASSERT_GE(o.x, -2.5f) << label << ": " << FormatLayoutLine(o);
    ASSERT_LE(o.x, 2.5f) << label << ": " << FormatLayoutLine(o);
    ASSERT_TRUE(std::isfinite(o.z)) << label << ": " << FormatLayoutLine(o);
    ASSERT_LT(o.index, eventCount - 1) << label << ": the closing marker was placed";
    if (o.kind == "gate") {
      EXPECT_NE(o.colour, 0) << label << ": " << FormatLayoutLine(o);
      EXPECT_EQ(o.x, 0) << label;
    } else if (o.kind == "side") {
      // This must come before the lookup below, because operator[] would insert a missing index
      // with colour 0 and hide the wrong order.
      ASSERT_TRUE(noteColour.contains(o.index)) << label << ": a side note before its note";
      EXPECT_NE(o.colour, noteColour[o.index]) << label << ": " << FormatLayoutLine(o);
    } else {
      noteColour[o.index] = o.colour;
    }
  }
}

TEST(LayoutRun, ASongLikeChartIsPlacedPlayably) {
  StartAsFreshProcess(11);
  const auto events = SongLikeChart();
  const auto report = RunLayout(ChartText(events, 0.5f));
  ExpectPlayable(report, static_cast<int>(events.size()), "song-like chart");

  std::set<std::string> kinds;
  std::set<int> indices;
  for (const auto& o : report.objects) {
    kinds.insert(o.kind);
    indices.insert(o.index);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"note", "side", "gate", "long", "moving"}));
  EXPECT_EQ(indices.size(), events.size() - 1) << "every event but the closing marker is placed";
  // Equal indices are allowed, since a note and its side notes come from the same event.
  for (std::size_t i = 1; i < report.objects.size(); ++i) {
    EXPECT_GE(report.objects[i].index, report.objects[i - 1].index) << "creation order";
  }
}

TEST(LayoutRun, BrokenChartsStillPlaceEveryNoteInsideTheRoad) {
  // The untouched base has notes 0.05 s apart. At a road speed of 210 that is 10.5 units, so dense
  // runs form unless a case changes the times.
  const auto build = [](auto change) {
    std::vector<Note> events;
    for (int i = 0; i < 40; ++i) events.push_back(At(0.5f + 0.05f * static_cast<float>(i)));
    change(events);
    return events;
  };
  const auto handEdited = [](Note& n, NoteTypes type, int variant, StartEndRange mark) {
    n.IsHandEdited = true;
    n.NoteType = type;
    n.NoteTypeIndex = variant;
    n.StartAndEndRange = mark;
  };
  const std::pair<const char*, std::vector<Note>> charts[] = {
      {"times out of order", build([](auto& e) {
         // Gives 0, 7, 1, 8, 2 and so on, starting over after 13 notes, so times both run
         // backwards and repeat.
         for (std::size_t i = 0; i < e.size(); ++i)
           e[i].StartTime = e[i].EndTime = float((i * 7) % 13);
       })},
      {"every time zero", build([](auto& e) {
         for (auto& n : e) n.StartTime = n.EndTime = 0;
       })},
      {"group starts without ends", build([&](auto& e) {
         // Ten diagonals in a row each open a group and none closes one; the zig-zags below do the
         // same with alternating variants.
         for (int i = 5; i < 15; ++i)
           handEdited(e[i], NoteTypes::DiagonalLine, 1, StartEndRange::Start);
         for (int i = 20; i < 30; ++i)
           handEdited(e[i], NoteTypes::ZicZac, 1 + i % 2, StartEndRange::Start);
       })},
      {"group ends without starts", build([&](auto& e) {
         // End marks fall on multiples of four, the first on note 8, and no start mark comes
         // before them.
         for (int i = 5; i < 35; ++i) {
           handEdited(e[i], i < 20 ? NoteTypes::DiagonalLine : NoteTypes::ZicZac, 2,
                      i % 4 ? StartEndRange::None : StartEndRange::END);
         }
       })},
      {"zig-zags and diagonals out of order", build([&](auto& e) {
         // The type changes with every note, so no two neighbours form a group. Times jump within
         // 0 to 1 s: notes 3, 4 and 5 stand at 0.4, 0.9 and 0.3.
         for (int i = 3; i < 37; ++i) {
           handEdited(e[i], i % 2 ? NoteTypes::ZicZac : NoteTypes::DiagonalLine, 1 + i % 3,
                      i % 5 == 0 ? StartEndRange::Start : StartEndRange::None);
           e[i].StartTime = e[i].EndTime = float((i * 5) % 11) * 0.1f;
         }
       })},
      {"moving notes with no time left", build([&](auto& e) {
         for (int i = 10; i < 30; ++i) {
           handEdited(e[i], NoteTypes::DynamicNote, 0, StartEndRange::None);
           // Times are negative and falling, from -10 s down to -29 s.
           e[i].StartTime = e[i].EndTime = -float(i);
         }
       })},
      {"long notes that end before they start", build([](auto& e) {
         for (int i = 4; i < 36; i += 3) {
           e[i].NoteID = SoundType::SOUND_GUN_Machine;
           // The length becomes -5 s.
           e[i].EndTime = e[i].StartTime - 5;
         }
       })},
      {"pattern values outside their ranges", build([&](auto& e) {
         // Types run from 0 to 8, marks from 0 to 4 and side-note values from -2 to 4, always with
         // variant 9.
         for (int i = 2; i < 38; ++i) {
           handEdited(e[i], static_cast<NoteTypes>(i % 9), 9, static_cast<StartEndRange>(i % 5));
           e[i].NumOfProp = static_cast<TypeOfData::PropTypes>(i % 7 - 2);
         }
       })},
      {"huge times", build([](auto& e) {
         // The first note keeps its normal time. The others stay finite in a float, at most
         // 3.9e31, but squaring one would overflow.
         for (std::size_t i = 1; i < e.size(); ++i)
           e[i].StartTime = e[i].EndTime = 1e30f * float(i);
       })},
  };
  for (const auto& [label, events] : charts) {
    // A fresh start per chart keeps a result independent of the charts before it.
    StartAsFreshProcess(2);
    ExpectPlayable(RunLayout(ChartText(events)), static_cast<int>(events.size()), label);
  }
}

TEST(LayoutRun, TheSameSeedGivesTheSameLayout) {
  const std::string chart = ChartText(SongLikeChart());
  // Resets before the layout runs, so the seed alone separates one call from another.
  const auto lines = [&](unsigned seed) {
    StartAsFreshProcess(seed);
    std::vector<std::string> out;
    for (const auto& o : RunLayout(chart).objects) out.push_back(FormatLayoutLine(o));
    return out;
  };
  const auto first = lines(4);
  EXPECT_EQ(lines(4), first);
  EXPECT_NE(lines(5), first);
}

TEST(LayoutRun, TheFirstNotesArePlacedBeforePlayAndTheMarkerNever) {
  std::vector<Note> events;
  for (int i = 0; i < 20; ++i) events.push_back(At(0.02f + 0.1f * static_cast<float>(i)));
  StartAsFreshProcess();
  const auto report = RunLayout(ChartText(events));  // 21 road units apart: no dense runs
  ASSERT_TRUE(report.accepted);
  ASSERT_FALSE(report.objects.empty());
  EXPECT_EQ(report.objects.back().index, 18) << "a chart wholly inside the preload";
  // A first note at 0.02 s gets a second of lead-in: it stands a second of road further on.
  const float v = 210;
  // With v = 210 this is (0.02 + 1 - 0.00833) * 210, about 212.45.
  EXPECT_NEAR(report.objects.front().z, (0.02f + 1 - 0.5f / 60) * v, 1e-2f);
  // Main notes come in the colour the gun starts with, drawn when it starts.
  const int colour = report.objects.front().colour;
  EXPECT_TRUE(colour >= 0 && colour <= 2);
  // z and colour are copied from the report, so this fixes the field order and the three decimals
  // rather than the values.
  EXPECT_EQ(FormatLayoutLine(report.objects.front()),
            "0 note 0 0.000 " + fmt::format("{:.3f}", report.objects.front().z) + " " +
                std::to_string(colour));
}

TEST(LayoutRun, ARefusedChartPlacesNothing) {
  StartAsFreshProcess();
  const auto report = RunLayout(ChartText({At(1), At(2)}));
  EXPECT_FALSE(report.accepted);
  // The refusal text has to contain the number of events found.
  EXPECT_NE(report.refusal.find("2 events"), std::string::npos) << report.refusal;
  EXPECT_TRUE(report.objects.empty());
  // Twenty events are enough, as the test above shows, so the zero DurationNote is what gets this
  // chart refused.
  EXPECT_FALSE(RunLayout(ChartText(std::vector<Note>(20, At(1)), 0)).accepted)
      << "a road that does not move brings no note";
}

}  // namespace
