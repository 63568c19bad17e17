#pragma once
// Composes a song from its description. The score points into the description's sections, so
// it must not outlive the description.

#include "tools/songsynth/Score.h"
#include "tools/songsynth/SongDescription.h"

namespace Quorvel::SongSynth {

Score Compose(const SongDescription& song);

}  // namespace Quorvel::SongSynth
