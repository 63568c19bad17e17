#pragma once
// What a song description file says (songs/<stem>.json): tempo, key, instruments, drum grooves
// and the sections in order, with their chords, parts and how the chart is drawn from them.
// Patterns are strings of sixteenth-note steps, 16 to a bar ('|' and spaces are ignored):
//   drums  'x' hit, 'o' soft hit, '.' rest
//   bass   'R' root, '3' third, '5' fifth, '7' seventh, '8' octave, 'a' approach to the next
//          chord's root, '-' hold, '.' rest
//   chords and arp: 'x' strike, '-' hold, '.' rest
// A pattern shorter than the section repeats. The last section carries no chart notes: the
// chart's closing marker stands at its start.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/songsynth/Theory.h"

namespace Quorvel::SongSynth {

inline constexpr int StepsPerBar = 16;

enum class ChartSource { None, Lead, Drums };

struct LeadPlan {
  double density = 0.4;  // 0..1: how many of the sixteenth steps start a note
  int low = 62;          // MIDI range of the melody
  int high = 79;
  int phraseBars = 2;  // length of the repeated motif
};

struct SectionPlan {
  std::string name;
  int bars = 4;
  std::vector<std::vector<Chord>> chords;  // per bar: one chord, or two for the two halves
  std::string groove;                      // drum groove name; empty: no drums
  std::string fill;                        // groove of the last bar; empty: as the rest
  std::string bass;
  std::string chordPattern;  // empty: no chords; "pad": held for each chord
  std::string arp;
  std::optional<LeadPlan> lead;
  ChartSource chart = ChartSource::None;
  bool crash = false;  // a crash cymbal on the first step
  bool gate = true;    // a colour-change gate on the first step (not for the first charted part)
};

struct ChartPlan {
  double durationNote = 0.5;  // road speed factor written into the chart
  double minGap = 0.4;        // seconds kept free between chart notes
  double longNoteBeats = 2;   // held lead notes at least this long become long notes
  int handEditedGroups = 2;   // pattern groups laid out by hand
};

struct SongDescription {
  std::string stem;
  std::string title;
  double bpm = 120;
  Key key;
  std::uint64_t seed = 1;
  double swing = 0;  // 0..0.5 of a step: how late every second sixteenth falls
  double tailSeconds = 3;
  std::map<std::string, std::string, std::less<>> instruments;  // part or drum name -> patch
  std::map<std::string, std::map<std::string, std::string>, std::less<>> grooves;
  std::vector<SectionPlan> sections;
  ChartPlan chart;

  int TotalBars() const;
};

[[nodiscard]] std::optional<SongDescription> ParseSongDescription(std::string_view json,
                                                                  std::string stem,
                                                                  std::string& error);

// A pattern with its separators removed.
std::string CleanPattern(std::string_view pattern);

}  // namespace Quorvel::SongSynth
