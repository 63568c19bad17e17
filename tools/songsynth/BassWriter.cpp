/*
 * Writes a section's bass line into the score. Each step's pattern symbol chooses a pitch from the
 * chord at that step, and the pattern also sets how long the note is held. An empty pattern adds
 * nothing.
 */
#include "tools/songsynth/Parts.h"
#include "tools/songsynth/Patterns.h"

namespace Quorvel::SongSynth {

namespace {
constexpr int BassFloor = 36;  // C2: roots land from C2 to B2

int BassRoot(const Chord& chord) { return BassFloor + chord.root; }
}  // namespace

void WriteBass(const SectionSpan& section, Score& score) {
  const std::string& pattern = section.plan->bass;
  if (pattern.empty()) return;
  for (int step = 0; step < section.steps; ++step) {
    const char symbol = SymbolAt(pattern, step);
    if (symbol == '.' || symbol == '-') continue;
    const Chord& chord = ChordAt(section, step);
    const int root = BassRoot(chord);
    int pitch = root;
    switch (symbol) {
      case '3':
        pitch = root + chord.intervals[1];
        break;
      case '5':
        pitch = root + 7;
        break;
      case '7':
        // A plain triad has no fourth tone, so it falls back to 10 semitones, a minor seventh.
        pitch = root + (chord.intervals.size() > 3 ? chord.intervals[3] : 10);
        break;
      case '8':
        pitch = root + 12;
        break;
      case 'a': {
        // Leads into the next chord from a semitone below its root: before an F chord, 36 + 5 - 1
        // = 40. When no further chord starts in the section, the current one is the target.
        const int next = NextChordStep(section, step);
        const Chord& target = ChordAt(section, next < section.steps ? next : step);
        pitch = BassRoot(target) - 1;
        break;
      }
      default:
        break;
    }
    const float velocity = step % 4 == 0 ? 1.0f : 0.85f;
    AddNote(score, section, Part::Bass, "bass", step, HeldLength(pattern, step, section.steps),
            static_cast<float>(pitch), velocity);
  }
}

}  // namespace Quorvel::SongSynth
