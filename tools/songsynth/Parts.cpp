/*
 * Answers which chord sounds at a step of a section and where that chord begins and ends, and
 * turns notes given in section steps into timed score notes. The chord queries share one rule: the
 * list of chord bars repeats through the section, and a bar with two chords changes at step 8.
 */
#include "tools/songsynth/Parts.h"

#include <algorithm>

namespace Quorvel::SongSynth {

const Chord& ChordAt(const SectionSpan& section, int step) {
  const auto& bars = section.plan->chords;
  // With four bars of chords, step 70 lies in bar 4 and so reads entry 0 again.
  const auto& bar = bars[static_cast<std::size_t>(step / StepsPerBar) % bars.size()];
  const std::size_t half = (step % StepsPerBar) / (StepsPerBar / 2);
  return bar[bar.size() == 1 ? 0 : half];
}

namespace {
bool SplitBar(const SectionSpan& section, int step) {
  const auto& bars = section.plan->chords;
  return bars[static_cast<std::size_t>(step / StepsPerBar) % bars.size()].size() == 2;
}
}  // namespace

int ChordStartStep(const SectionSpan& section, int step) {
  const int barStart = step - step % StepsPerBar;
  return SplitBar(section, step) && step % StepsPerBar >= StepsPerBar / 2
             ? barStart + StepsPerBar / 2
             : barStart;
}

int NextChordStep(const SectionSpan& section, int step) {
  const int start = ChordStartStep(section, step);
  const int length = SplitBar(section, step) ? StepsPerBar / 2 : StepsPerBar;
  // The last chord is cut at the section's end.
  return std::min(start + length, section.steps);
}

void AddNote(Score& score, const SectionSpan& section, Part part, const std::string& instrument,
             int step, int length, float pitch, float velocity) {
  const int at = section.firstStep + step;
  const double start = score.TimeOfStep(at);
  // Both ends go through TimeOfStep, so swing shapes the duration too: with 0.125 s steps and
  // swing 0.2, a one-step note lasts 0.15 s on an even step and 0.1 s on an odd one.
  score.notes.push_back(
      {part, instrument, at, start, score.TimeOfStep(at + length) - start, pitch, velocity});
}

}  // namespace Quorvel::SongSynth
