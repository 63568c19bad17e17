#pragma once
// The composed song: every note of every part with its exact start, and the sections it is
// built of. The renderer and the chart are both made from this one list, so a chart note and
// the sound it stands for start at the same instant.

#include <string>
#include <vector>

#include "tools/songsynth/SongDescription.h"

namespace Quorvel::SongSynth {

enum class Part { Drums, Bass, Chords, Arp, Lead };

struct ScoreNote {
  Part part = Part::Drums;
  std::string instrument;  // the part or drum name the description maps to a patch
  int step = 0;            // sixteenth step from the song's start
  double start = 0;        // seconds
  double duration = 0;     // seconds held
  float pitch = 60;        // MIDI
  float velocity = 1;
};

struct SectionSpan {
  const SectionPlan* plan = nullptr;
  int firstStep = 0;
  int steps = 0;
};

struct Score {
  double stepSeconds = 0.125;
  double swing = 0;
  std::vector<ScoreNote> notes;  // in order of start
  std::vector<SectionSpan> sections;
  double length = 0;  // seconds, the tail included

  double TimeOfStep(int step) const {
    return step * stepSeconds + (step % 2 != 0 ? swing * stepSeconds : 0);
  }
  double beatSeconds() const { return 4 * stepSeconds; }
};

}  // namespace Quorvel::SongSynth
