/*
 * Turns a composed score into the game's chart. BuildChart collects weighted candidates from the
 * charted sections, Thin keeps the strongest that leave enough room, and pattern groups are then
 * marked on the survivors. That order matters, because a group is made of notes that are
 * neighbours in the finished chart. The closing marker comes last, and times are rounded once
 * everything has been chosen.
 */
#include "tools/songsynth/Chart.h"

#include <algorithm>
#include <cmath>

#include "tools/songsynth/ChartDraft.h"

namespace Quorvel::SongSynth {

namespace {

// The weight serves the thinning alone; afterwards just the draft is kept.
struct Candidate {
  DraftEvent draft;
  double weight = 0;
};

// Accents reach 1.2, plus 0.5 for a long note or 0.2 for a backbeat, so this weight sorts gates
// ahead of them all.
constexpr double GateWeight = 100;  // gates are placed before any note
// The player needs a moment after the first touch: no note reaches the gun before this.
constexpr double FirstEventSeconds = 2.0;

// The widest spacing is tested first, since a multiple of 32 is also one of 16, 8 and so on. Step
// 48 gives 1.0, step 40 gives 0.85 and step 6 gives 0.45.
double AccentWeight(int stepInSection) {
  if (stepInSection % 32 == 0) return 1.2;
  if (stepInSection % 16 == 0) return 1.0;
  if (stepInSection % 8 == 0) return 0.85;
  if (stepInSection % 4 == 0) return 0.7;
  if (stepInSection % 2 == 0) return 0.45;
  return 0.25;
}

ChartNote ShotFor(int stepInSection) {
  if (stepInSection % 32 == 0) return ChartNote::Cannon;
  if (stepInSection % 4 != 0) return ChartNote::ShotOffBeat;
  return ChartNote::Shot;
}

// Ties keep score order, so of two equal accents the earlier wins.
Candidate FromNote(const ScoreNote& note, std::size_t section, ChartNote kind, double weight) {
  Candidate c;
  c.draft.event.note = kind;
  c.draft.event.startTime = note.start;
  // Only a long note keeps its length; the other kinds end where they start, and Thin measures the
  // gap from that end.
  c.draft.event.endTime = kind == ChartNote::Long ? note.start + note.duration : note.start;
  c.draft.pitch = note.pitch;
  c.draft.fromLead = note.part == Part::Lead;
  c.draft.section = section;
  // The bonus lets a held note on a beat, 0.7 + 0.5 = 1.2, win over a short one at 1.0.
  c.weight = weight + (kind == ChartNote::Long ? 0.5 : 0);
  return c;
}

void AddSectionCandidates(const SongDescription& song, const Score& score, std::size_t index,
                          std::vector<Candidate>& out) {
  const SectionSpan& span = score.sections[index];
  // The tiny allowance keeps a note of exactly the required length from missing it through
  // floating-point rounding.
  const double longNote = song.chart.longNoteBeats * score.beatSeconds() - 1e-9;
  for (const ScoreNote& note : score.notes) {
    // The end is exclusive, so a note on a boundary belongs to the later section alone. Accents
    // are then counted from the section's own start.
    if (note.step < span.firstStep || note.step >= span.firstStep + span.steps) continue;
    const int step = note.step - span.firstStep;
    if (span.plan->chart == ChartSource::Lead && note.part == Part::Lead) {
      const bool held = note.duration >= longNote;
      out.push_back(
          FromNote(note, index, held ? ChartNote::Long : ShotFor(step), AccentWeight(step)));
    }
    if (span.plan->chart == ChartSource::Drums && note.part == Part::Drums) {
      // Snare and clap get a bonus over the kick: at step 4 a snare weighs 0.9, more than a kick
      // at step 8 with 0.85. Other drums give no events.
      const bool backbeat = note.instrument == "snare" || note.instrument == "clap";
      if (!backbeat && note.instrument != "kick") continue;
      out.push_back(FromNote(note, index, backbeat ? ChartNote::ShotOffBeat : ShotFor(step),
                             AccentWeight(step) + (backbeat ? 0.2 : 0)));
    }
  }
}

// A note starting at the step, for gates and the marker to stand on.
const ScoreNote* NoteAtStep(const Score& score, int step) {
  // The result points into the score's own notes, so it holds while they are unchanged; it is null
  // when no note starts at that step.
  const auto it = std::find_if(score.notes.begin(), score.notes.end(),
                               [step](const ScoreNote& n) { return n.step == step; });
  return it == score.notes.end() ? nullptr : &*it;
}

// Strongest first; each kept only if it leaves `gap` seconds free around the ones kept before.
std::vector<DraftEvent> Thin(std::vector<Candidate> candidates, double gap) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.weight > b.weight; });
  std::vector<DraftEvent> kept;
  for (const Candidate& c : candidates) {
    const ChartEvent& e = c.draft.event;
    if (e.startTime < FirstEventSeconds) continue;
    const bool clear = std::none_of(kept.begin(), kept.end(), [&](const DraftEvent& k) {
      // Both spans are widened by the gap, and a distance of exactly the gap is allowed. With a
      // gap of 0.25, a long note from 4.0 to 5.0 shuts out short notes between 3.75 and 5.25.
      return e.startTime < k.event.endTime + gap && k.event.startTime < e.endTime + gap;
    });
    if (clear) kept.push_back(c.draft);
  }
  // Choosing by weight left the events out of time order, which the grouping and the chart need.
  std::sort(kept.begin(), kept.end(), [](const DraftEvent& a, const DraftEvent& b) {
    return a.event.startTime < b.event.startTime;
  });
  return kept;
}

double Microseconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

}  // namespace

bool BuildChart(const SongDescription& song, const Score& score, Chart& chart, std::string& error) {
  std::vector<Candidate> candidates;
  bool charted = false;
  for (std::size_t i = 0; i < score.sections.size(); ++i) {
    const SectionSpan& span = score.sections[i];
    if (span.plan->chart == ChartSource::None) continue;
    const ScoreNote* downbeat = NoteAtStep(score, span.firstStep);
    // The flag is set after a charted section has been passed, so the first one gets no gate. A
    // section whose first step is silent gets none either.
    if (charted && span.plan->gate && downbeat) {
      Candidate gate = FromNote(*downbeat, i, ChartNote::Gate, GateWeight);
      // The downbeat may be a lead note, but a gate standing on it must not be read as part of the
      // melody.
      gate.draft.fromLead = false;
      candidates.push_back(gate);
    }
    AddSectionCandidates(song, score, i, candidates);
    charted = true;
  }
  std::vector<DraftEvent> draft = Thin(std::move(candidates), song.chart.minGap);
  if (!draft.empty()) draft.front().event.numOfProp = 0;  // an easy first note
  // A group is a figure: its notes come a beat apart or closer (sparser in an easy chart).
  MarkHandEditedGroups(draft, song.chart.handEditedGroups,
                       std::max(score.beatSeconds(), 1.6 * song.chart.minGap));

  const SectionSpan& closing = score.sections.back();
  // Takes the first match in score order at or after the closing section's start, so the marker
  // still finds a note when the section opens with silence. The score must have at least one
  // section.
  const auto marker = std::find_if(score.notes.begin(), score.notes.end(),
                                   [&](const ScoreNote& n) { return n.step >= closing.firstStep; });
  if (marker == score.notes.end()) {
    error = "the closing section plays no note for the chart's marker to stand on";
    return false;
  }
  ChartEvent end;
  end.note = ChartNote::Marker;
  end.startTime = end.endTime = marker->start;

  chart.songName = song.title;
  chart.durationNote = song.chart.durationNote;
  chart.events.clear();
  for (const DraftEvent& d : draft) chart.events.push_back(d.event);
  chart.events.push_back(end);
  // Rounding waits until here so that the gaps above are judged on exact times.
  for (ChartEvent& e : chart.events) {
    e.startTime = Microseconds(e.startTime);
    e.endTime = Microseconds(e.endTime);
  }
  // The marker is included in the count, so 19 other events are just enough. On this failure the
  // chart has already been filled in, while the missing-marker failure leaves it untouched.
  if (chart.events.size() < MinimumChartEvents) {
    error = "the chart has " + std::to_string(chart.events.size()) + " events; the game needs " +
            std::to_string(MinimumChartEvents);
    return false;
  }
  return true;
}

}  // namespace Quorvel::SongSynth
