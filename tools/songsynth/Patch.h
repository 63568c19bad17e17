#pragma once
// An instrument: layers of oscillator, pitch sweep, filter and envelope, summed. Drums, basses,
// pads, leads and every effect sound are patches; they differ only in their numbers.
// Patches are read from a JSON library keyed by name (patches.json); missing keys keep the
// defaults below.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::SongSynth {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck, Fm };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct Envelope {
  float attack = 0.002f;  // seconds
  float decay = 0.2f;     // seconds to fall from peak to sustain (exponential)
  float sustain = 1;      // level held while the note is down
  float release = 0.1f;   // seconds after the note ends
};

struct Layer {
  Wave wave = Wave::Sine;
  float gain = 1;
  float semitones = 0;  // offset from the note's pitch
  float fixedHz = 0;    // when above 0 the layer ignores the note's pitch (drums)
  int unison = 1;       // detuned copies, spread in stereo
  float detuneCents = 0;
  float pulseWidth = 0.5f;    // Square only
  float sweepSemitones = 0;   // pitch starts this far above and glides down
  float sweepTime = 0.05f;    // seconds of the glide (exponential)
  float fmRatio = 2;          // Fm: modulator frequency over carrier
  float fmIndex = 0;          // Fm: modulation depth at the start
  float fmDecay = 0.5f;       // Fm: seconds for the depth to fall to a third
  float pluckDamping = 0.5f;  // Pluck: 0 rings long, 1 dies at once
  FilterType filter = FilterType::None;
  float cutoffHz = 8000;
  float resonance = 0.7f;      // filter Q
  float filterEnvOctaves = 0;  // cutoff starts this many octaves higher and falls back
  float filterEnvTime = 0.2f;
  float keyTrack = 0;  // 1 moves the cutoff with the note's pitch
  Envelope envelope;
};

struct Patch {
  std::string name;
  float gain = 1;
  float pan = 0;         // -1 left .. 1 right
  float reverbSend = 0;  // 0 .. 1
  float delaySend = 0;   // 0 .. 1
  std::vector<Layer> layers;
};

class PatchLibrary {
 public:
  // The library in `json`, or nothing with the reason in `error`.
  [[nodiscard]] static std::optional<PatchLibrary> Parse(std::string_view json, std::string& error);

  const Patch* Find(std::string_view name) const;

 private:
  std::map<std::string, Patch, std::less<>> m_patches;
};

}  // namespace Quorvel::SongSynth
