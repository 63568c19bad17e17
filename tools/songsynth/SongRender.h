#pragma once
// From a composed score to the song's sound: each note gets the patch its part or drum is
// mapped to, and the mix's echo follows the tempo.

#include <string>
#include <vector>

#include "tools/songsynth/Mixer.h"
#include "tools/songsynth/Patch.h"
#include "tools/songsynth/Score.h"
#include "tools/songsynth/SongDescription.h"

namespace Quorvel::SongSynth {

// Fails, with the reason in `error`, when a note's instrument names no patch of the library.
[[nodiscard]] bool PlaceScore(const SongDescription& song, const Score& score,
                              const PatchLibrary& patches, std::vector<PlacedNote>& placed,
                              std::string& error);

StereoBuffer RenderSong(const SongDescription& song, const Score& score,
                        const std::vector<PlacedNote>& placed);

}  // namespace Quorvel::SongSynth
