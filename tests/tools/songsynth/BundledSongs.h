/*
 * Loads the song descriptions and patches for tests from the folder that SONGSYNTH_DIR names.
 * DescriptionFiles finds the paths and Load parses one of them. A file that is refused fails the
 * running test but still yields a default value, so the caller carries on.
 */
#pragma once
// The bundled song descriptions and the patch library, read from the source tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/songsynth/Files.h"
#include "tools/songsynth/Patch.h"
#include "tools/songsynth/SongDescription.h"

namespace BundledSongs {

inline std::vector<std::filesystem::path> DescriptionFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SONGSYNTH_DIR "/songs")) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the songs in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

inline Quorvel::SongSynth::SongDescription Load(const std::filesystem::path& file) {
  std::string error;
  // An unreadable file reaches the parser as empty text, and the stem serves as the fallback name.
  auto song = Quorvel::SongSynth::ParseSongDescription(
      Quorvel::SongSynth::ReadTextFile(file).value_or(""), file.stem().string(), error);
  EXPECT_TRUE(song) << file << ": " << error;
  return song.value_or(Quorvel::SongSynth::SongDescription{});
}

inline Quorvel::SongSynth::PatchLibrary Patches() {
  std::string error;
  auto library = Quorvel::SongSynth::PatchLibrary::Parse(
      Quorvel::SongSynth::ReadTextFile(SONGSYNTH_DIR "/patches.json").value_or(""), error);
  EXPECT_TRUE(library) << error;
  return library.value_or(Quorvel::SongSynth::PatchLibrary{});
}

}  // namespace BundledSongs
