/*
 * Replaces a file in a fixed order: write a temporary beside it, sync that, rename it over the
 * target, then sync the folder. A failure before or at the rename returns false and leaves the
 * target as it was.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace Quorvel::Engine::AtomicFile {

namespace {

// write may take part of the bytes or be interrupted by a signal, so it loops over the rest. Empty
// input succeeds at once.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Write(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  const std::filesystem::path folder = file.parent_path();
  // An error here is not checked, because the open below then fails and reports it.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path temporary = file;
  temporary += ".writing";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The data must reach the device before the rename, or a crash could leave the new name on
  // incomplete contents.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::optional<std::string> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace Quorvel::Engine::AtomicFile
