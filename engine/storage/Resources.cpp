/*
 * Turns a resource name into a file under the asset roots and reads it whole. LoadText and
 * LoadBytes both go through Locate, which rejects unsuitable names and walks the roots in order,
 * and hand the path it finds to ReadFile. Templates bypass the roots and come from
 * Templates::Find. The root list is built on first use, and SetRoots replaces it entirely.
 */
#include "engine/storage/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Template.h"

namespace Quorvel::Engine {

namespace {
std::mutex g_rootsMutex;
std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots = [] {
    std::vector<std::filesystem::path> r;
    if (const char* env = std::getenv("TARVONA_ASSETS"); env && *env) {
      std::string_view list(env);
      while (!list.empty()) {
        const auto colon = list.find(':');
        // Empty entries are skipped: "a::b" gives a, then ":b" with its colon at 0 adds nothing,
        // then b. A value of ":" alone leaves no roots at all, not the defaults.
        if (colon != 0) r.emplace_back(std::string(list.substr(0, colon)));
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
      }
    } else {
      r.emplace_back(TARVONA_GENERATED_ASSETS_DIR);
      r.emplace_back(TARVONA_ASSETS_DIR);
    }
    return r;
  }();
  return roots;
}

// Paths are relative and may not climb out of the roots.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  const std::filesystem::path p{std::string(path)};
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

template <class Out>
std::optional<Out> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Out out;
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(in.tellg());
  in.seekg(0, std::ios::beg);
  out.resize(size);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
  // A short read counts as a failure, so no partly filled buffer is returned; an empty file is an
  // empty result, not a failure.
  if (!in && size > 0) return std::nullopt;
  return out;
}
}  // namespace

const std::vector<std::filesystem::path>& Resources::Roots() {
  std::lock_guard lock(g_rootsMutex);
  return RootList();
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
  std::lock_guard lock(g_rootsMutex);
  RootList() = std::move(roots);
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) {
  if (!IsSafe(path)) return std::nullopt;
  for (const auto& root : Roots()) {
    const std::filesystem::path base = root / std::string(path);
    std::error_code ec;
    // Each root is tried in full before the next, so for LoadText "x.txt" in the first root wins
    // over a plain "x" in the second.
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const auto& ext : extensions) {
      std::filesystem::path candidate = base;
      // Appending keeps dots in the name: "a.b" with ".ogg" becomes "a.b.ogg", where replacing the
      // extension would give "a.ogg".
      candidate += ext;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Locate(path, {".json", ".txt", ".bytes"});
  if (!file) return std::nullopt;
  return ReadFile<std::string>(*file);
}

std::optional<std::vector<std::byte>> Resources::LoadBytes(
    std::string_view path, const std::vector<std::string>& extensions) {
  auto file = Locate(path, extensions);
  if (!file) return std::nullopt;
  return ReadFile<std::vector<std::byte>>(*file);
}

const Template* Resources::LoadTemplate(std::string_view path) { return Templates::Find(path); }

}  // namespace Quorvel::Engine
