/*
 * Settles the data folder once and keeps it in g_path, which Path and SetPath guard with
 * g_folderMutex. The environment is read by Path only while SetPath has not yet filled g_path.
 * File refuses bad names first and then goes through Path, so it follows a later SetPath.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

namespace {
std::mutex g_folderMutex;
std::optional<std::filesystem::path> g_path;

std::filesystem::path DefaultPath() {
  if (const char* env = std::getenv("TARVONA_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "tarvona";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "tarvona";
  }
  return std::filesystem::temp_directory_path() / "tarvona";
}

void Ensure(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A failure is only logged, so the path stays chosen even when the folder could not be made.
  if (ec) Log::Error("DataFolder: cannot create " + path.string() + ": " + ec.message());
}
}  // namespace

const std::filesystem::path& DataFolder::Path() {
  std::lock_guard lock(g_folderMutex);
  if (!g_path) {
    g_path = DefaultPath();
    Ensure(*g_path);
  }
  return *g_path;
}

void DataFolder::SetPath(std::filesystem::path path) {
  std::lock_guard lock(g_folderMutex);
  g_path = std::move(path);
  Ensure(*g_path);
}

std::filesystem::path DataFolder::File(std::string_view name) {
  const std::filesystem::path relative{std::string(name)};
  if (name.empty() || relative.is_absolute()) return {};
  for (const auto& part : relative) {
    // Whole components are compared, so "a..b" passes while "a/../b" is refused, although it would
    // stay inside.
    if (part == "..") return {};
  }
  return Path() / relative;
}

}  // namespace Quorvel::Engine
