#pragma once
// The persistent data folder: where the player's files live. Chosen, in order, by SetPath
// (the --data-dir flag), the TARVONA_DATA_DIR environment variable, $XDG_DATA_HOME/tarvona, or
// ~/.local/share/tarvona. Created on first use.

#include <filesystem>
#include <string_view>

namespace Quorvel::Engine {

class DataFolder {
 public:
  static const std::filesystem::path& Path();
  static void SetPath(std::filesystem::path path);
  // The file `name` inside the folder; nullopt-like empty path for a name that would leave it.
  static std::filesystem::path File(std::string_view name);
};

}  // namespace Quorvel::Engine
