// songsynth: composes and renders the game's songs with their charts, and its effect sounds.
//   songsynth song songs/first_steps.json --patches patches.json --out build/assets/Music
//   songsynth effects effects.json --patches patches.json --out build/assets/Audio

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/songsynth/Chart.h"
#include "tools/songsynth/Composer.h"
#include "tools/songsynth/EffectSounds.h"
#include "tools/songsynth/Files.h"
#include "tools/songsynth/OggEncoder.h"
#include "tools/songsynth/Rng.h"
#include "tools/songsynth/SongRender.h"

namespace fs = std::filesystem;
using namespace Quorvel::SongSynth;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "songsynth: %s\n", message.c_str());
  return 1;
}

// On failure returns nothing and leaves in `error` a message that names the file, ready for the
// caller to pass to Fail.
std::optional<PatchLibrary> LoadPatches(const fs::path& file, std::string& error) {
  const auto text = ReadTextFile(file);
  if (!text) {
    error = file.string() + " cannot be read";
    return std::nullopt;
  }
  auto library = PatchLibrary::Parse(*text, error);
  if (!library) error = file.string() + ": " + error;
  return library;
}

// Returns false both when encoding yields no bytes, in which case nothing is written, and when the
// write itself fails.
bool WriteOgg(const fs::path& file, const StereoBuffer& sound, int channels) {
  OggSettings settings;
  settings.channels = channels;
  // The serial comes from the file's name, not from a clock or a random source, so rendering a
  // song again does not change it.
  settings.serial = static_cast<std::uint32_t>(Label(file.stem().string().c_str()));
  const auto bytes = EncodeOgg(sound, settings);
  return !bytes.empty() && WriteFile(file, bytes);
}

// Parses, composes, charts, places and renders in that order, and holds back all writing until the
// last step is done. A bad description or patch file therefore leaves earlier output as it was.
int MakeSong(const fs::path& descriptionFile, const fs::path& patchFile, const fs::path& out) {
  std::string error;
  const auto patches = LoadPatches(patchFile, error);
  if (!patches) return Fail(error);
  const auto text = ReadTextFile(descriptionFile);
  if (!text) return Fail(descriptionFile.string() + " cannot be read");
  const std::string stem = descriptionFile.stem().string();
  const auto song = ParseSongDescription(*text, stem, error);
  if (!song) return Fail(descriptionFile.string() + ": " + error);

  const Score score = Compose(*song);
  Chart chart;
  if (!BuildChart(*song, score, chart, error)) return Fail(stem + ": " + error);
  std::vector<PlacedNote> placed;
  if (!PlaceScore(*song, score, *patches, placed, error)) return Fail(stem + ": " + error);
  const StereoBuffer sound = RenderSong(*song, score, placed);

  const std::string json = ChartToJson(chart);
  // For songs/first_steps.json the stem gives first_steps.ogg and first_steps.json. The sound goes
  // first, and if it fails the chart is not written. `json` has to be a named string because the
  // span only views its bytes.
  if (!WriteOgg(out / (stem + ".ogg"), sound, 2) ||
      !WriteFile(out / (stem + ".json"), std::as_bytes(std::span(json)))) {
    return Fail("cannot write " + stem + " into " + out.string());
  }
  std::printf("%s: %.1f s, %zu chart events\n", stem.c_str(), score.length, chart.events.size());
  return 0;
}

// The whole list is parsed against the patches before the first sound is rendered, but files are
// written one by one, so a failed write leaves the earlier ones in place.
int MakeEffects(const fs::path& effectFile, const fs::path& patchFile, const fs::path& out) {
  std::string error;
  const auto patches = LoadPatches(patchFile, error);
  if (!patches) return Fail(error);
  const auto text = ReadTextFile(effectFile);
  if (!text) return Fail(effectFile.string() + " cannot be read");
  const auto effects = ParseEffects(*text, *patches, error);
  if (!effects) return Fail(effectFile.string() + ": " + error);
  for (const EffectSound& effect : *effects) {
    if (!WriteOgg(out / (effect.name + ".ogg"), RenderEffect(effect), 1)) {
      return Fail("cannot write " + effect.name + " into " + out.string());
    }
  }
  std::printf("%zu effect sounds\n", effects->size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Composes the game's songs and charts, and synthesises its effect sounds"};
  // Exactly one subcommand must be given, which lets both share the three paths below and lets the
  // last line take "not song" to mean effects.
  app.require_subcommand(1);
  fs::path input, patches, out;

  auto* song = app.add_subcommand("song", "a song description -> <stem>.ogg and <stem>.json");
  song->add_option("description", input, "song description (JSON)")->required();
  auto* effects = app.add_subcommand("effects", "an effect list -> one <name>.ogg per effect");
  effects->add_option("effects", input, "effect list (JSON)")->required();
  for (auto* command : {song, effects}) {
    command->add_option("--patches", patches, "patch library (JSON)")->required();
    command->add_option("--out", out, "output folder")->required();
  }
  // On bad arguments, or for --help, the macro returns from main itself, so the required paths are
  // filled in below this point.
  CLI11_PARSE(app, argc, argv);
  return song->parsed() ? MakeSong(input, patches, out) : MakeEffects(input, patches, out);
}
