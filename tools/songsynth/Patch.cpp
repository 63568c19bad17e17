/*
 * Reads the instrument library from JSON and looks patches up by name. The macros below generate
 * the conversions from JSON to the enums and structs, and Parse runs them once for each entry of
 * the root object. One bad entry fails the whole library, with the entry's name in the error, so a
 * library that exists has at least one layer in each patch.
 */
#include "tools/songsynth/Patch.h"

#include <nlohmann/json.hpp>

namespace Quorvel::SongSynth {

// The first pair of each table is also the fallback: a name not listed here reads as Sine or None
// without an error, so the order of the first entries matters.
NLOHMANN_JSON_SERIALIZE_ENUM(Wave, {{Wave::Sine, "sine"},
                                    {Wave::Triangle, "triangle"},
                                    {Wave::Saw, "saw"},
                                    {Wave::Square, "square"},
                                    {Wave::Noise, "noise"},
                                    {Wave::Pluck, "pluck"},
                                    {Wave::Fm, "fm"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FilterType, {{FilterType::None, "none"},
                                          {FilterType::LowPass, "lowpass"},
                                          {FilterType::HighPass, "highpass"},
                                          {FilterType::BandPass, "bandpass"}})

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Envelope, attack, decay, sustain, release)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layer, wave, gain, semitones, fixedHz, unison,
                                                detuneCents, pulseWidth, sweepSemitones, sweepTime,
                                                fmRatio, fmIndex, fmDecay, pluckDamping, filter,
                                                cutoffHz, resonance, filterEnvOctaves,
                                                filterEnvTime, keyTrack, envelope)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Patch, gain, pan, reverbSend, delaySend, layers)

std::optional<PatchLibrary> PatchLibrary::Parse(std::string_view json, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested below.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the patch library is not a JSON object";
    return std::nullopt;
  }
  PatchLibrary library;
  for (const auto& [name, entry] : root.items()) {
    try {
      // Missing keys keep the struct defaults, while a value of the wrong type throws and is
      // reported by the catch below. The name is not among the converted fields, so it is set from
      // the key.
      Patch patch = entry.get<Patch>();
      patch.name = name;
      if (patch.layers.empty()) {
        error = "patch \"" + name + "\" has no layers";
        return std::nullopt;
      }
      library.m_patches.emplace(name, std::move(patch));
    } catch (const nlohmann::json::exception& e) {
      error = "patch \"" + name + "\": " + e.what();
      return std::nullopt;
    }
  }
  return library;
}

const Patch* PatchLibrary::Find(std::string_view name) const {
  const auto it = m_patches.find(name);
  // The pointer leads into the map, so it must not outlive the library.
  return it == m_patches.end() ? nullptr : &it->second;
}

}  // namespace Quorvel::SongSynth
