/*
 * Reads the effect list into placed notes and renders an effect by handing them to the mixer.
 * Parsing is all or nothing: the first unknown patch or wrongly typed field fills the error text
 * and drops the effects read so far.
 */
#include "tools/songsynth/EffectSounds.h"

#include <nlohmann/json.hpp>

#include "tools/songsynth/Rng.h"

namespace Quorvel::SongSynth {

std::optional<std::vector<EffectSound>> ParseEffects(std::string_view json,
                                                     const PatchLibrary& patches,
                                                     std::string& error) {
  // Exceptions are off here, so bad syntax comes back as a discarded value; the field lookups
  // further down do throw and are caught.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the effect list is not a JSON object";
    return std::nullopt;
  }
  std::vector<EffectSound> effects;
  try {
    // This json type sorts its keys, so effects come out by name, not in file order.
    for (const auto& [name, entry] : root.items()) {
      EffectSound effect;
      effect.name = name;
      effect.length = entry.value("length", effect.length);
      effect.loop = entry.value("loop", false);
      for (const auto& n : entry.at("notes")) {
        const std::string patchName = n.at("patch").get<std::string>();
        // The placed notes keep this pointer, so the patch must outlive the effects.
        const Patch* patch = patches.Find(patchName);
        if (!patch) {
          error = "effect \"" + name + "\" uses the unknown patch \"" + patchName + "\"";
          return std::nullopt;
        }
        const int repeat = n.value("repeat", 1);
        const double every = n.value("every", 0.0);
        // Pitch 83 with repeat 2, every 0.07 and pitchStep 5 gives 83 at the start and 88 at 0.07
        // s later. A repeat of 0 adds nothing.
        for (int r = 0; r < repeat; ++r) {
          PlacedNote placed{patch, n.value("start", 0.0) + r * every, {}};
          placed.note.pitch = n.value("pitch", 60.0f) + r * n.value("pitchStep", 0.0f);
          placed.note.duration = n.value("duration", 0.1);
          placed.note.velocity = n.value("velocity", 1.0f) + r * n.value("velocityStep", 0.0f);
          effect.notes.push_back(placed);
        }
      }
      effects.push_back(std::move(effect));
    }
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return effects;
}

StereoBuffer RenderEffect(const EffectSound& effect) {
  MixSettings settings;
  settings.length = effect.length;
  settings.wrap = effect.loop;
  // Seeded by name, so adding or reordering other effects leaves this one's sound unchanged.
  settings.seed = Rng::Mix(1, Label(effect.name.c_str()));
  return Mix(effect.notes, settings);
}

}  // namespace Quorvel::SongSynth
