#pragma once
// A chart being drawn: each event with the score note it came from, which the pattern groups
// read (their contour is the melody's).

#include <cstddef>
#include <vector>

#include "tools/songsynth/Chart.h"

namespace Quorvel::SongSynth {

struct DraftEvent {
  ChartEvent event;
  float pitch = 0;
  bool fromLead = false;
  std::size_t section = 0;
};

// Lays out up to `groups` pattern groups by hand, at most one per section, never in the first
// charted section and never straight after a gate or a long note. A group's notes follow each
// other by no more than `longestGap` seconds.
void MarkHandEditedGroups(std::vector<DraftEvent>& draft, int groups, double longestGap);

}  // namespace Quorvel::SongSynth
