#pragma once
// Whole-file writes that a crash or power cut cannot tear: the bytes go to "<file>.writing",
// are flushed to the device, and the temporary file is renamed over the target, so a reader
// sees either the old file or the new one. Missing parent folders are created. One writer per
// target at a time (callers serialise writes to the same file).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Engine::AtomicFile {

[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);
// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

}  // namespace Quorvel::Engine::AtomicFile
