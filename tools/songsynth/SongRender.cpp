/*
 * Joins a composed score to the patch library and hands the result to the mixer. PlaceScore must
 * succeed first, as RenderSong takes its placed notes and adds only the settings that depend on
 * the song: length, echo time and seed.
 */
#include "tools/songsynth/SongRender.h"

#include "tools/songsynth/Rng.h"

namespace Quorvel::SongSynth {

bool PlaceScore(const SongDescription& song, const Score& score, const PatchLibrary& patches,
                std::vector<PlacedNote>& placed, std::string& error) {
  // Old contents are dropped. After a failure the list holds the notes placed before the bad one.
  placed.clear();
  placed.reserve(score.notes.size());
  for (const ScoreNote& note : score.notes) {
    const auto mapped = song.instruments.find(note.instrument);
    if (mapped == song.instruments.end()) {
      error = "no instrument is given for \"" + note.instrument + "\"";
      return false;
    }
    const Patch* patch = patches.Find(mapped->second);
    if (!patch) {
      error = "instrument \"" + note.instrument + "\" names the unknown patch \"" + mapped->second +
              "\"";
      return false;
    }
    // The patch is kept as a pointer into the library, which must therefore outlive the placed
    // notes.
    placed.push_back({patch, note.start, {note.pitch, note.duration, note.velocity}});
  }
  return true;
}

StereoBuffer RenderSong(const SongDescription& song, const Score& score,
                        const std::vector<PlacedNote>& placed) {
  MixSettings settings;
  settings.length = score.length;
  // At 120 bpm a step is 0.125 s, so the echo comes after 0.375 s.
  settings.delaySeconds = 3 * score.stepSeconds;  // a dotted eighth
  // The label gives the mix its own random stream, still fixed by the song's seed.
  settings.seed = Rng::Mix(song.seed, Label("mix"));
  return Mix(placed, settings);
}

}  // namespace Quorvel::SongSynth
