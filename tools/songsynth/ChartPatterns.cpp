#include <algorithm>
#include <optional>

#include "tools/songsynth/ChartDraft.h"

namespace Quorvel::SongSynth {

namespace {

constexpr std::size_t ShortestGroup = 3;
constexpr std::size_t LongestGroup = 6;

bool Ordinary(const DraftEvent& e) {
  return e.fromLead && (e.event.note == ChartNote::Shot || e.event.note == ChartNote::ShotOffBeat ||
                        e.event.note == ChartNote::Cannon);
}

struct Layout {
  ChartPattern pattern;
  int noteTypeIndex;
  int numOfProp;
};

// The pattern a run of melody notes draws: one pitch is a straight line, a climb or a fall (one
// repeated note allowed) is a diagonal, across the whole road when it spans a fourth or more, and
// an up-down figure is a zig-zag.
std::optional<Layout> LayoutOf(const std::vector<DraftEvent>& draft, std::size_t first,
                               std::size_t count) {
  int rises = 0, falls = 0, turns = 0, lastSign = 0;
  for (std::size_t i = first + 1; i < first + count; ++i) {
    const float step = draft[i].pitch - draft[i - 1].pitch;
    const int sign = step > 0 ? 1 : step < 0 ? -1 : 0;
    rises += sign > 0;
    falls += sign < 0;
    if (sign != 0 && lastSign != 0 && sign != lastSign) ++turns;
    if (sign != 0) lastSign = sign;
  }
  const float span = std::abs(draft[first + count - 1].pitch - draft[first].pitch);
  const int steps = static_cast<int>(count) - 1;
  if (rises == 0 && falls == 0) return Layout{ChartPattern::StraightLine, 0, 1};
  const bool climbs = falls == 0 && rises >= steps - 1;  // one repeated note at most
  const bool falling = rises == 0 && falls >= steps - 1;
  if ((climbs || falling) && span >= 2) {
    return Layout{ChartPattern::DiagonalLine, span >= 5 ? 2 : 1, 0};
  }
  if (rises + falls == steps && turns == steps - 1) return Layout{ChartPattern::ZigZag, 1, 0};
  return std::nullopt;
}

// Events first..first+count-1 are ordinary notes of one section, close together, after an
// ordinary note.
bool Groupable(const std::vector<DraftEvent>& draft, std::size_t first, std::size_t count,
               double longestGap) {
  if (first == 0 || first + count > draft.size() || !Ordinary(draft[first - 1])) return false;
  for (std::size_t i = first; i < first + count; ++i) {
    if (!Ordinary(draft[i]) || draft[i].section != draft[first].section) return false;
    if (i > first && draft[i].event.startTime - draft[i - 1].event.startTime > longestGap + 1e-9) {
      return false;
    }
  }
  return true;
}

void Mark(std::vector<DraftEvent>& draft, std::size_t first, std::size_t count,
          const Layout& layout) {
  for (std::size_t i = first; i < first + count; ++i) {
    ChartEvent& e = draft[i].event;
    e.pattern = layout.pattern;
    e.noteTypeIndex = layout.noteTypeIndex;
    e.numOfProp = layout.numOfProp;
    e.startAndEndRange = i == first ? 1 : i + 1 == first + count ? 2 : 0;
    e.isHandEdited = true;
  }
}

}  // namespace

void MarkHandEditedGroups(std::vector<DraftEvent>& draft, int groups, double longestGap) {
  if (draft.empty()) return;
  const std::size_t firstSection = draft.front().section;
  std::size_t section = firstSection;
  for (std::size_t i = 0; i < draft.size() && groups > 0; ++i) {
    if (draft[i].section == firstSection || draft[i].section == section) continue;
    bool marked = false;
    for (std::size_t count = LongestGroup; count >= ShortestGroup && !marked; --count) {
      if (!Groupable(draft, i, count, longestGap)) continue;
      if (const auto layout = LayoutOf(draft, i, count)) {
        Mark(draft, i, count, *layout);
        section = draft[i].section;
        --groups;
        marked = true;
        i += count - 1;
      }
    }
  }
}

}  // namespace Quorvel::SongSynth
