#pragma once
// Renders one note of a patch. The note's first sample is sample 0 of the result: whoever
// places it at sample round(start × rate) puts the sound exactly where the score says.

#include <cstdint>

#include "tools/songsynth/Patch.h"
#include "tools/songsynth/StereoBuffer.h"

namespace Quorvel::SongSynth {

struct NoteSpec {
  float pitch = 60;        // MIDI note number; fractions are allowed
  double duration = 0.25;  // seconds the note is held; the release follows
  float velocity = 1;
};

double MidiToHz(double pitch);

// `seed` drives noise and phases, so a note sounds the same every time it is rendered.
StereoBuffer RenderVoice(const Patch& patch, const NoteSpec& note, int sampleRate,
                         std::uint64_t seed);

}  // namespace Quorvel::SongSynth
