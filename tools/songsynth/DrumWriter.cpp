/*
 * Plays a section's drum patterns bar by bar, turning each hit symbol into a one-step note on its
 * lane. The last bar takes the fill instead of the groove when there is one, so a one-bar section
 * with a fill plays no groove.
 */
#include "tools/songsynth/Parts.h"
#include "tools/songsynth/Patterns.h"

namespace Quorvel::SongSynth {

void WriteDrums(const SongDescription& song, const SectionSpan& section, Score& score, Rng& rng) {
  const SectionPlan& plan = *section.plan;
  const int bars = section.steps / StepsPerBar;
  for (int bar = 0; bar < bars; ++bar) {
    const std::string& name = bar == bars - 1 && !plan.fill.empty() ? plan.fill : plan.groove;
    if (name.empty()) continue;
    // The name must be a key of the song's grooves.
    for (const auto& [lane, pattern] : song.grooves.find(name)->second) {
      // Lanes repeat at their own lengths: in bar 3 a two-bar pattern plays its second bar (3 % 2
      // = 1) while a one-bar pattern starts over. Each needs at least one whole bar.
      const int patternBars = static_cast<int>(pattern.size()) / StepsPerBar;
      const int offset = (bar % patternBars) * StepsPerBar;
      for (int step = 0; step < StepsPerBar; ++step) {
        const char symbol = pattern[static_cast<std::size_t>(offset + step)];
        if (symbol != 'x' && symbol != 'o') continue;
        // A little life in the velocities; the timing stays exact.
        const float velocity =
            (symbol == 'x' ? 1.0f : 0.55f) * (0.9f + 0.1f * static_cast<float>(rng.Uniform()));
        AddNote(score, section, Part::Drums, lane, bar * StepsPerBar + step, 1, 60, velocity);
      }
    }
  }
  // Sounds on the first step even when the section has no groove.
  if (plan.crash) AddNote(score, section, Part::Drums, "crash", 0, 1, 60, 1);
}

}  // namespace Quorvel::SongSynth
