#pragma once
// The save-to-file serialiser: text values under keys in named files of the persistent data
// folder (DataFolder::File; a name that would leave the folder is refused). A file holds all
// its keys in one container, written atomically, and each save keeps the file's previous good
// version as "<name>.previous", which LoadPrevious reads when the file itself cannot be.
//
// Damage is always detected: a truncated or altered file, a wrong password or other encryption
// settings load as Damaged, never as other text. Saving into a file that exists but cannot be
// read with the given settings is refused as Damaged too, so its other keys are not lost
// silently; the caller may Delete it and save again. Callable from any thread; operations run
// one at a time.

#include <string>
#include <string_view>

#include "engine/storage/SaveSettings.h"

namespace Quorvel::Engine {

enum class [[nodiscard]] SaveStatus{Ok, InvalidName, NotFound, KeyNotFound, Damaged, IoError};

struct [[nodiscard]] LoadResult {
  SaveStatus status = SaveStatus::NotFound;
  std::string text;  // empty unless status is Ok

  bool ok() const { return status == SaveStatus::Ok; }
};

class SaveSerializer {
 public:
  static constexpr std::string_view DefaultKey = "data";
  static constexpr std::string_view PreviousSuffix = ".previous";

  static SaveStatus Save(std::string_view file, std::string_view text, const SaveSettings& settings,
                         std::string_view key = DefaultKey);
  static LoadResult Load(std::string_view file, const SaveSettings& settings,
                         std::string_view key = DefaultKey);
  // The value as it was before the file's latest save.
  static LoadResult LoadPrevious(std::string_view file, const SaveSettings& settings,
                                 std::string_view key = DefaultKey);
  static bool Exists(std::string_view file);
  // Removes the file and its previous version; Ok when neither remains.
  static SaveStatus Delete(std::string_view file);
};

}  // namespace Quorvel::Engine
