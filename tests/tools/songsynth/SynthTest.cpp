/*
 * Follows sound from patches through mixing to the encoded file and checks the samples that come
 * out. Two tests place single notes straight into the mixer or the effect renderer, using the
 * small library below. The determinism test takes the whole path: parse, compose, place, render
 * and encode. The last test makes no sound and just looks up the bundled songs' instruments in the
 * bundled patches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BundledSongs.h"
#include "engine/audio/OggDecoder.h"
#include "tools/songsynth/Composer.h"
#include "tools/songsynth/EffectSounds.h"
#include "tools/songsynth/Mixer.h"
#include "tools/songsynth/OggEncoder.h"
#include "tools/songsynth/SongRender.h"

using namespace Quorvel::SongSynth;

namespace {

// The buzz starts within a millisecond and feeds both effects, which suits the onset test. The
// ring falls to silence over a whole second, long enough to outlast the short loop.
constexpr const char* TestPatches = R"({
  "buzz": {"reverbSend": 0.3, "delaySend": 0.3,
           "layers": [{"wave": "saw", "envelope": {"attack": 0.001, "decay": 0.1, "sustain": 0.5}}]},
  "ring": {"layers": [{"wave": "sine", "envelope": {"attack": 0.001, "decay": 1.0, "sustain": 0}}]}
})";

PatchLibrary Library() {
  std::string error;
  auto library = PatchLibrary::Parse(TestPatches, error);
  EXPECT_TRUE(library) << error;
  return library.value_or(PatchLibrary{});
}

// The comparison is strict, so a threshold of 0 finds the first sample that is not silent. When
// none is louder, the result is the sample count, one past the last index.
std::size_t FirstAbove(const std::vector<float>& samples, float threshold) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > threshold) return i;
  }
  return samples.size();
}

TEST(Mixer, NoteSoundsFromItsStartSampleThroughTheEffectsAndTheOggFile) {
  const PatchLibrary library = Library();
  MixSettings settings;
  settings.length = 1.5;
  // An uneven time that need not fall on a frame: at 44100 Hz it would be frame 32391.45.
  // StartFrame settles which whole frame is expected.
  const double start = 0.7345;
  const StereoBuffer mix = Mix({{library.Find("buzz"), start, {69, 0.3, 1}}}, settings);
  const auto onset = static_cast<std::size_t>(StartFrame(start, mix.sampleRate));
  // Silent before its start; sounding at once (a band-limited saw starts from 0).
  EXPECT_GE(FirstAbove(mix.left, 0), onset);
  EXPECT_LE(FirstAbove(mix.left, 0), onset + 2);

  const auto ogg = EncodeOgg(mix, {});
  const auto decoded = Quorvel::Engine::DecodeOgg(ogg);
  ASSERT_TRUE(decoded.pcm) << decoded.error;
  std::vector<float> left;
  // Left and right samples alternate, so steps of two pick out the left channel. Dividing by 32768
  // brings 16-bit values to the range from -1 to 1.
  for (std::size_t i = 0; i < decoded.pcm->samples.size(); i += 2) {
    left.push_back(decoded.pcm->samples[i] / 32768.0f);
  }
  // The threshold is well above 0 so that faint samples from encoding do not count as the onset.
  const double heard = static_cast<double>(FirstAbove(left, 0.1f)) / mix.sampleRate;
  EXPECT_NEAR(heard, start, 0.001);
}

TEST(Mixer, LoopWrapsItsRingingTailOntoItsStart) {
  const PatchLibrary library = Library();
  // The note starts at 0.4 of a 0.5 second loop, so most of its one-second decay runs past the
  // end.
  EffectSound loop{"loop", 0.5, true, {{library.Find("ring"), 0.4, {69, 0.3, 1}}}};
  const StereoBuffer wrapped = RenderEffect(loop);
  loop.loop = false;
  const StereoBuffer cut = RenderEffect(loop);
  const auto loudestOfFirstFifth = [](const StereoBuffer& b) {
    float peak = 0;
    // The first fifth covers 0 to 0.1 seconds, before the note begins, so anything heard there is
    // the wrapped tail.
    for (std::size_t i = 0; i < b.frames() / 5; ++i) peak = std::max(peak, std::abs(b.left[i]));
    return peak;
  };
  EXPECT_GT(loudestOfFirstFifth(wrapped), 0.1f);
  EXPECT_EQ(loudestOfFirstFifth(cut), 0.0f);
}

TEST(SongSynth, TheSameDescriptionGivesTheSameFile) {
  std::string error;
  const auto song = ParseSongDescription(R"({
    "bpm": 120, "key": "D", "mode": "dorian", "seed": 9,
    "instruments": {"kick": "ring", "bass": "buzz", "chords": "ring", "lead": "buzz"},
    "grooves": {"beat": {"kick": "x...x...x...x..."}},
    "sections": [
      {"name": "a", "bars": 2, "chords": ["i", "IV"], "groove": "beat", "bass": "R.5.R.5.R.5.R.5.",
       "chordPattern": "pad", "lead": {"density": 0.5}},
      {"name": "end", "bars": 1, "chords": ["i"], "groove": "beat"}]})",
                                         "test", error);
  ASSERT_TRUE(song) << error;
  const PatchLibrary library = Library();
  // Composing happens inside the lambda, so the two runs share the parsed song and the library but
  // none of the later results.
  const auto render = [&] {
    const Score score = Compose(*song);
    std::vector<PlacedNote> placed;
    std::string placeError;
    EXPECT_TRUE(PlaceScore(*song, score, library, placed, placeError)) << placeError;
    return EncodeOgg(RenderSong(*song, score, placed), {});
  };
  const auto first = render();
  // Two empty files would compare equal, so the first must hold something.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, render());
}

TEST(SongSynth, EveryBundledInstrumentNamesAPatch) {
  const PatchLibrary library = BundledSongs::Patches();
  for (const auto& file : BundledSongs::DescriptionFiles()) {
    const SongDescription song = BundledSongs::Load(file);
    // Here part is the role in the song and patch the name it asks for; a null result means the
    // library has no such patch.
    for (const auto& [part, patch] : song.instruments) {
      EXPECT_NE(library.Find(patch), nullptr) << file << ": " << part << " -> " << patch;
    }
  }
}

}  // namespace
