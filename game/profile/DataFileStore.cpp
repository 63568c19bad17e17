/*
 * Reads and writes the data files through the save serialiser, with one settings object shared by
 * loading and saving. Save tries to write, clears a damaged file out of the way through KeepAside
 * when that is the obstacle, and writes once more. KeepAside renames instead of deleting, so the
 * old bytes remain on disk.
 */
#include "game/profile/DataFileStore.h"

#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveSettings.h"
#include "game/core/Common.h"

namespace Quorvel::DataFileStore {

namespace {

const Engine::SaveSettings& SharedSaveSettings() {
  // Built on first use and then reused, so a file is read back with the settings it was written
  // with.
  static const Engine::SaveSettings settings = Engine::SaveSettings::Encrypted();
  return settings;
}

std::filesystem::path UnusedUnreadableName(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file;
    // Appends to the file name itself, without a path separator: "GameConfig.json" gives
    // "GameConfig.json.unreadable", and if that exists, "GameConfig.json.unreadable-2".
    candidate += n == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(n);
    if (!std::filesystem::exists(candidate, ec)) return candidate;
  }
}

}  // namespace

Engine::LoadResult Load(std::string_view file) {
  return Engine::SaveSerializer::Load(file, SharedSaveSettings());
}

Engine::LoadResult LoadPrevious(std::string_view file) {
  return Engine::SaveSerializer::LoadPrevious(file, SharedSaveSettings());
}

bool Exists(std::string_view file) { return Engine::SaveSerializer::Exists(file); }

bool Save(std::string_view file, std::string_view text) {
  Engine::SaveStatus status = Engine::SaveSerializer::Save(file, text, SharedSaveSettings());
  if (status == Engine::SaveStatus::Ok) return true;
  // A refused name would be refused again, so this case skips the retry.
  if (status == Engine::SaveStatus::InvalidName) {
    Common::LogErrorFormat("The data file name \"{}\" is refused: it would leave the data folder",
                           file);
    return false;
  }
  // The result is not needed here: if the move fails, the second save decides the outcome.
  if (status == Engine::SaveStatus::Damaged) KeepAside(file);
  status = Engine::SaveSerializer::Save(file, text, SharedSaveSettings());
  if (status == Engine::SaveStatus::Ok) return true;
  Common::LogErrorFormat("The data file \"{}\" cannot be saved; the last good copy stays", file);
  return false;
}

std::optional<std::string> KeepAside(std::string_view file, bool previous) {
  std::string name(file);
  if (previous) name += Engine::SaveSerializer::PreviousSuffix;
  const std::filesystem::path path = Engine::DataFolder::File(name);
  std::error_code ec;
  // An empty path means the data folder gave no location for this name; a directory is not moved
  // either.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::filesystem::path target = UnusedUnreadableName(path);
  std::filesystem::rename(path, target, ec);
  if (ec) {
    Common::LogErrorFormat("The unreadable file \"{}\" cannot be moved aside: {}", name,
                           ec.message());
    return std::nullopt;
  }
  // The answer is relative to the data folder, like the names the other functions take.
  const std::string kept = target.lexically_relative(Engine::DataFolder::Path()).string();
  Common::LogWarningFormat("The unreadable file \"{}\" is kept as \"{}\"", name, kept);
  return kept;
}

}  // namespace Quorvel::DataFileStore
