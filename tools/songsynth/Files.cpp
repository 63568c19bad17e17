/*
 * Reads and writes files as raw bytes, reporting failure through the return value.
 */
#include "tools/songsynth/Files.h"

#include <fstream>
#include <iterator>

namespace Quorvel::SongSynth {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::filesystem::path& file, std::span<const std::byte> bytes) {
  std::error_code ec;
  // The result is not checked here: if the folder is missing, opening the temporary file fails and
  // the write answers false.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    // The enclosing scope closes the stream before the rename, which Windows can refuse for an
    // open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(temporary, file, ec);
  return !ec;
}

}  // namespace Quorvel::SongSynth
