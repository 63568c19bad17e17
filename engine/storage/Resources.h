#pragma once
// Built-in resources by path, without extension, as the game names them ("Music/song_stem",
// "Database/Achievement"). Data resources are files under the asset roots (the source tree's
// assets/ and the build's generated assets); templates are C++ builders registered by path.
// A missing resource is an empty answer, never an error thrown.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {

struct Template;

class Resources {
 public:
  // Text of "<path>", "<path>.json", "<path>.txt" or "<path>.bytes", first found in root order.
  static std::optional<std::string> LoadText(std::string_view path);
  // Bytes of "<path>" or "<path>" with one of `extensions` (".ogg", ".png", ...).
  static std::optional<std::vector<std::byte>> LoadBytes(std::string_view path,
                                                         const std::vector<std::string>& extensions);
  // The file that would be read, for libraries that open files themselves.
  static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                     const std::vector<std::string>& extensions);
  static const Template* LoadTemplate(std::string_view path);

  // Asset roots searched in order: TARVONA_ASSETS (colon-separated) when set, else the
  // build's generated assets, then the source tree's assets.
  static const std::vector<std::filesystem::path>& Roots();
  static void SetRoots(std::vector<std::filesystem::path> roots);
};

}  // namespace Quorvel::Engine
