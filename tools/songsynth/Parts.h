#pragma once
// The writers of each part of a section, and what they share. Each adds its notes to the score
// (in any order; the composer sorts them).

#include "tools/songsynth/Rng.h"
#include "tools/songsynth/Score.h"

namespace Quorvel::SongSynth {

// The chord sounding at a step of the section (bars take one chord or two halves).
const Chord& ChordAt(const SectionSpan& section, int step);
// The step where the chord at `step` began.
int ChordStartStep(const SectionSpan& section, int step);
// The step where the chord after the one at `step` begins (the section's end at most).
int NextChordStep(const SectionSpan& section, int step);

// Appends a note of `length` steps at `step` (relative to the section).
void AddNote(Score& score, const SectionSpan& section, Part part, const std::string& instrument,
             int step, int length, float pitch, float velocity);

void WriteDrums(const SongDescription& song, const SectionSpan& section, Score& score, Rng& rng);
void WriteBass(const SectionSpan& section, Score& score);
void WriteChords(const SectionSpan& section, Score& score);
void WriteArp(const SectionSpan& section, Score& score);
// Returns the melody's last pitch.
int WriteLead(const SongDescription& song, const SectionSpan& section, int previousPitch,
              Score& score);

}  // namespace Quorvel::SongSynth
