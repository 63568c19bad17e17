/*
 * Writes the chord and arpeggio parts of a section from its plan; an empty pattern leaves the part
 * out. Both look up the chord sounding at each step, so a change of harmony reaches them without
 * touching their patterns.
 */
#include <algorithm>
#include <vector>

#include "tools/songsynth/Parts.h"
#include "tools/songsynth/Patterns.h"

namespace Quorvel::SongSynth {

namespace {
constexpr int ChordLow = 55;  // G3..C5: under the lead, over the bass
constexpr int ChordHigh = 72;
constexpr int ArpLow = 60;
constexpr int ArpOctaves = 2;

void AddChord(Score& score, const SectionSpan& section, int step, int length,
              const std::vector<int>& voicing, float velocity) {
  for (int pitch : voicing) {
    AddNote(score, section, Part::Chords, "chords", step, length, static_cast<float>(pitch),
            velocity);
  }
}
}  // namespace

void WriteChords(const SectionSpan& section, Score& score) {
  const std::string& pattern = section.plan->chordPattern;
  if (pattern.empty()) return;
  // Each voicing is passed back in when the next chord is voiced; it starts empty in every
  // section.
  std::vector<int> voicing;
  if (pattern == "pad") {
    // A pad holds each chord until the next begins, so the loop jumps from change to change and
    // relies on the next chord step being later than the current one.
    for (int step = 0; step < section.steps; step = NextChordStep(section, step)) {
      voicing = VoiceChord(ChordAt(section, step), ChordLow, ChordHigh, voicing);
      AddChord(score, section, step, NextChordStep(section, step) - step, voicing, 0.7f);
    }
    return;
  }
  for (int step = 0; step < section.steps; ++step) {
    if (SymbolAt(pattern, step) != 'x') continue;
    voicing = VoiceChord(ChordAt(section, step), ChordLow, ChordHigh, voicing);
    AddChord(score, section, step, HeldLength(pattern, step, section.steps), voicing,
             step % 4 == 0 ? 0.85f : 0.75f);
  }
}

void WriteArp(const SectionSpan& section, Score& score) {
  const std::string& pattern = section.plan->arp;
  if (pattern.empty()) return;
  int chordStart = -1;
  int index = 0;
  for (int step = 0; step < section.steps; ++step) {
    if (SymbolAt(pattern, step) != 'x') continue;
    // A new chord restarts the figure from its lowest tone. Rests do not advance the index.
    if (ChordStartStep(section, step) != chordStart) {
      chordStart = ChordStartStep(section, step);
      index = 0;
    }
    const Chord& chord = ChordAt(section, step);
    std::vector<int> tones;
    for (int octave = 0; octave < ArpOctaves; ++octave) {
      for (int interval : chord.intervals) {
        // Folds each tone into the octave from 60, then repeats it an octave up. Root 9 with
        // intervals 0, 3, 7 gives 69, 60, 64 and 81, 72, 76; folding breaks the order, hence the
        // sort.
        tones.push_back(ArpLow + (chord.root + interval) % 12 + 12 * octave);
      }
    }
    std::sort(tones.begin(), tones.end());
    // Climbs through the sorted tones and wraps: with six tones the seventh hit is back on the
    // lowest.
    const int pitch = tones[static_cast<std::size_t>(index++) % tones.size()];
    AddNote(score, section, Part::Arp, "arp", step, HeldLength(pattern, step, section.steps),
            static_cast<float>(pitch), step % 4 == 0 ? 0.8f : 0.65f);
  }
}

}  // namespace Quorvel::SongSynth
