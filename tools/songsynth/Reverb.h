#pragma once
// A room reverb in the Schroeder-Moorer manner: eight damped comb filters in parallel and four
// all-pass filters in series per side, the right side slightly detuned for width.

#include <vector>

#include "tools/songsynth/StereoBuffer.h"

namespace Quorvel::SongSynth {

struct ReverbSettings {
  float roomSize = 0.8f;  // 0..1: length of the tail
  float damping = 0.35f;  // 0..1: how fast the highs die
};

// Adds the reverberated sound of `send`, scaled by `level`, to `out` (of the same length).
void AddReverb(const StereoBuffer& send, const ReverbSettings& settings, float level,
               StereoBuffer& out);

}  // namespace Quorvel::SongSynth
