#pragma once
// Whole-file reads and writes for the tool; failures are answered, not thrown.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Quorvel::SongSynth {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// Writes through a temporary file, so a failed run never leaves half a file behind.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::span<const std::byte> bytes);

}  // namespace Quorvel::SongSynth
