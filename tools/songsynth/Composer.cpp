/*
 * Lays the sections end to end on one grid of steps, then lets the part writers fill each section
 * in song order before the notes are sorted by time.
 */
#include "tools/songsynth/Composer.h"

#include <algorithm>

#include "tools/songsynth/Parts.h"

namespace Quorvel::SongSynth {

Score Compose(const SongDescription& song) {
  Score score;
  // Four steps to a beat: at 120 bpm a step lasts 60 / 480 = 0.125 s.
  score.stepSeconds = 60.0 / (song.bpm * 4);
  score.swing = song.swing;
  int step = 0;
  for (const SectionPlan& plan : song.sections) {
    score.sections.push_back({&plan, step, plan.bars * StepsPerBar});
    step += plan.bars * StepsPerBar;
  }

  // One generator runs through the whole song, so an extra drum hit early on changes the
  // velocities of later ones.
  Rng drums(Rng::Mix(song.seed, Label("drums")));
  int leadPitch = 69;
  for (const SectionSpan& section : score.sections) {
    WriteDrums(song, section, score, drums);
    WriteBass(section, score);
    WriteChords(section, score);
    WriteArp(section, score);
    // The last lead pitch carries over, also across sections without a lead.
    if (section.plan->lead) leadPitch = WriteLead(song, section, leadPitch, score);
  }
  // Stable, so notes that start together keep the order in which they were written.
  std::stable_sort(score.notes.begin(), score.notes.end(),
                   [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
  score.length = score.TimeOfStep(step) + song.tailSeconds;
  return score;
}

}  // namespace Quorvel::SongSynth
