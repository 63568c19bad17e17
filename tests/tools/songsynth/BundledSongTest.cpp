// The songs the build makes: what the game's catalog relies on, checked on the files the build
// wrote and against a fresh composition of the same descriptions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BundledSongs.h"
#include "game/chart/ChartParser.h"
#include "tools/songsynth/Chart.h"
#include "tools/songsynth/Composer.h"

using namespace Quorvel::SongSynth;
using Quorvel::SoundType;
using Quorvel::Tarvona::ReadChart;
using Quorvel::Tarvona::TypeOfData;

namespace {

// Slack for comparing chart times with score times: BuildChart rounds the chart to whole
// microseconds, so the two need not be exactly equal.
constexpr double OneMs = 0.001;

// One song in both forms, tied by its stem: the description parsed from the source tree and the
// chart read back from the built JSON. The chart stays default-constructed when the file gives
// none.
struct Bundled {
  std::string stem;
  SongDescription song;
  TypeOfData::SongDataModel chart;
};

// The static list is filled on the first call and then shared, so a file that fails to load is
// reported in whichever test asks first. A song whose chart is refused still stays in the list.
const std::vector<Bundled>& Songs() {
  static const std::vector<Bundled> songs = [] {
    std::vector<Bundled> all;
    for (const auto& file : BundledSongs::DescriptionFiles()) {
      Bundled b{file.stem().string(), BundledSongs::Load(file), {}};
      const auto text = ReadTextFile(GENERATED_ASSETS_DIR "/Music/" + b.stem + ".json");
      EXPECT_TRUE(text) << b.stem << ": the build wrote no chart";
      auto read = ReadChart(text.value_or(""));
      EXPECT_TRUE(read.accepted()) << b.stem << ": " << read.refusal;
      if (read.chart) b.chart = std::move(*read.chart);
      all.push_back(std::move(b));
    }
    return all;
  }();
  return songs;
}

// The closing marker counts as an event, and the time runs from the first start to the last: 101
// events over 50 seconds give 2.02. The chart must hold events with different start times.
double EventsPerSecond(const Bundled& b) {
  const auto& events = b.chart.eventList;
  return events.size() / (events.back().StartTime - events.front().StartTime);
}

// The single-shot kinds. Long notes, gates and the closing marker are left out, since a pattern
// group may neither contain them nor follow them.
bool Ordinary(const TypeOfData::NoteDataModel& e) {
  return e.NoteID == SoundType::SOUND_GUN_1 || e.NoteID == SoundType::SOUND_GUN_2 ||
         e.NoteID == SoundType::SOUND_GUN_Cannon;
}

// Lower case words joined by single underscores, as the catalog spells file stems.
bool SnakeCase(const std::string& stem) {
  // Refusing a leading underscore here also keeps stem[i - 1] below in bounds, as index 0 can then
  // never be an underscore.
  if (stem.empty() || stem.front() == '_' || stem.back() == '_') return false;
  for (std::size_t i = 0; i < stem.size(); ++i) {
    const char c = stem[i];
    const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // An underscore passes only after a character that is not one, so "a_b" is accepted and "a__b"
    // fails at its second underscore.
    if (!word && !(c == '_' && stem[i - 1] != '_')) return false;
  }
  return true;
}

TEST(BundledSongs, SixOrMoreInTempoAndLengthWithLowerCaseStems) {
  // The assertion stops the test on a short list, so the loop below cannot pass by having nothing
  // to check.
  ASSERT_GE(Songs().size(), 6u);
  for (const Bundled& b : Songs()) {
    EXPECT_TRUE(SnakeCase(b.stem)) << b.stem;
    EXPECT_GE(b.song.bpm, 90) << b.stem;
    EXPECT_LE(b.song.bpm, 170) << b.stem;
    const double length = Compose(b.song).length;
    EXPECT_GE(length, 60) << b.stem;
    EXPECT_LE(length, 150) << b.stem;
  }
}

TEST(BundledSongs, DensitiesDifferAndTheFirstSongIsTheEasiest) {
  const auto easiest = std::min_element(Songs().begin(), Songs().end(), [](auto& a, auto& b) {
    return EventsPerSecond(a) < EventsPerSecond(b);
  });
  const auto hardest = std::max_element(Songs().begin(), Songs().end(), [](auto& a, auto& b) {
    return EventsPerSecond(a) < EventsPerSecond(b);
  });
  // The names are compared through the stem, so renaming this song's file means changing the test
  // too. With 0.8 events a second here, the densest song would need more than 2.4.
  EXPECT_EQ(easiest->stem, "first_steps");
  EXPECT_GT(EventsPerSecond(*hardest), 3 * EventsPerSecond(*easiest));
}

TEST(BundledSongs, EveryChartEventStartsWithinAMillisecondOfASynthesisedNote) {
  for (const Bundled& b : Songs()) {
    const Score score = Compose(b.song);
    for (const auto& e : b.chart.eventList) {
      // A long note must match the start and the end of the same score note. The other kinds end
      // where they start, so their start alone is compared.
      const bool long_ = e.NoteID == SoundType::SOUND_GUN_Machine;
      const bool onNote = std::any_of(score.notes.begin(), score.notes.end(), [&](auto& n) {
        return std::abs(n.start - e.StartTime) <= OneMs &&
               (!long_ || std::abs(n.start + n.duration - e.EndTime) <= OneMs);
      });
      EXPECT_TRUE(onNote) << b.stem << " event at " << e.StartTime;
    }
  }
}

TEST(BundledSongs, ChartsHoldNotesLongNotesGatesGroupsAndTheClosingMarker) {
  for (const Bundled& b : Songs()) {
    const auto& events = b.chart.eventList;
    // The description holds a double and the game's chart is compared as a float, so the value is
    // narrowed first.
    EXPECT_FLOAT_EQ(b.chart.DurationNote, static_cast<float>(b.song.chart.durationNote));
    EXPECT_EQ(b.chart.SongName, b.song.title);
    const auto count = [&](SoundType t) {
      return std::count_if(events.begin(), events.end(), [t](auto& e) { return e.NoteID == t; });
    };
    EXPECT_GT(count(SoundType::SOUND_GUN_1), 10) << b.stem;
    EXPECT_GE(count(SoundType::SOUND_GUN_Machine), 1) << b.stem;
    EXPECT_GE(count(SoundType::SOUND_GUN_Change), 1) << b.stem;
    // Together with the count of one below, this puts the sole marker at the very end.
    EXPECT_EQ(events.back().NoteID, SoundType::NONE) << b.stem;
    EXPECT_EQ(count(SoundType::NONE), 1) << b.stem;
    EXPECT_GE(events.front().StartTime, 0.1f) << b.stem << ": would need a lead-in";
    // The loop stops before the marker, which BuildChart adds after thinning and so without the
    // minimum gap. The check after the loop asks only that the marker does not come before the
    // last note has ended.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
      EXPECT_GE(events[i].StartTime - events[i - 1].EndTime, b.song.chart.minGap - OneMs)
          << b.stem << " event " << i;
    }
    EXPECT_GE(events.back().StartTime, events[events.size() - 2].EndTime) << b.stem;
  }
}

TEST(BundledSongs, HandEditedGroupsAreMarkedWholeAfterAnOrdinaryNote) {
  for (const Bundled& b : Songs()) {
    const auto& events = b.chart.eventList;
    int groups = 0;
    // Each run of neighbouring hand-edited events is taken as one group. With events 5 to 8
    // flagged, end becomes 8 and the search goes on at 9.
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (!events[i].IsHandEdited) continue;
      std::size_t end = i;
      while (end + 1 < events.size() && events[end + 1].IsHandEdited) ++end;
      ++groups;
      EXPECT_TRUE(i > 0 && Ordinary(events[i - 1])) << b.stem << " group at " << i;
      // The first and last events need different marks, so a run of one event fails here.
      EXPECT_EQ(events[i].StartAndEndRange, TypeOfData::StartEndRange::Start);
      EXPECT_EQ(events[end].StartAndEndRange, TypeOfData::StartEndRange::END);
      for (std::size_t k = i; k <= end; ++k) {
        EXPECT_TRUE(Ordinary(events[k])) << b.stem << " event " << k;
        EXPECT_EQ(events[k].NoteType, events[i].NoteType) << b.stem << " event " << k;
      }
      // Skips the rest of the run, which would otherwise be counted again as further groups.
      i = end;
    }
    EXPECT_GE(groups, 1) << b.stem;
    // The description's number is an upper limit; a melody with fewer fitting places may give
    // fewer groups.
    EXPECT_LE(groups, b.song.chart.handEditedGroups) << b.stem;
  }
}

TEST(BundledSongs, BuiltChartsAreWhatTheDescriptionsComposeTo) {
  for (const Bundled& b : Songs()) {
    Chart chart;
    std::string error;
    ASSERT_TRUE(BuildChart(b.song, Compose(b.song), chart, error)) << error;
    // The whole text is compared, so this also needs composing and writing to give the same result
    // on each run, down to the number format.
    EXPECT_EQ(ChartToJson(chart),
              ReadTextFile(GENERATED_ASSETS_DIR "/Music/" + b.stem + ".json").value_or(""))
        << b.stem;
  }
}

}  // namespace
