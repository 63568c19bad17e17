#pragma once
// The game's effect sounds, each a few notes of library patches (effects.json):
//   {"coin_1": {"length": 0.4, "loop": false,
//               "notes": [{"patch": "coin_bell", "pitch": 83, "start": 0, "duration": 0.06,
//                          "velocity": 1, "repeat": 2, "every": 0.07, "pitchStep": 5}]}}
// "repeat" plays the note that many times, "every" seconds apart, "pitchStep" semitones and
// "velocityStep" louder each time. A looping sound wraps its ringing tail onto its start, so it
// repeats without a seam.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/songsynth/Mixer.h"
#include "tools/songsynth/Patch.h"

namespace Quorvel::SongSynth {

struct EffectSound {
  std::string name;
  double length = 0.5;
  bool loop = false;
  std::vector<PlacedNote> notes;
};

[[nodiscard]] std::optional<std::vector<EffectSound>> ParseEffects(std::string_view json,
                                                                   const PatchLibrary& patches,
                                                                   std::string& error);

StereoBuffer RenderEffect(const EffectSound& effect);

}  // namespace Quorvel::SongSynth
