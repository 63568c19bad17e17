/*
 * Packs a whole map of keys to texts into one file and takes it apart again. Save decodes the
 * existing file, changes one entry, encodes the map, and writes the old bytes to the previous
 * version before replacing the file. Load and LoadPrevious share LoadFrom and differ only in the
 * path. Encode and Decode must agree on the layout, and both start from Header. Each operation
 * resolves its path through DataFolder first and, apart from Exists, then takes g_saveMutex.
 */
#include "engine/storage/SaveSerializer.h"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveCrypto.h"

namespace Quorvel::Engine {

namespace {

// Container: header "TVSF", version, mode; then in the clear the payload and its SHA-256 over
// header and payload, or encrypted the payload sealed with the header as context. The payload
// is a JSON object of key to text.
constexpr std::string_view kMagic = "TVSF";
constexpr char kVersion = 1;
constexpr std::size_t kHeaderSize = kMagic.size() + 2;
constexpr std::size_t kDigestSize = 32;

std::mutex g_saveMutex;

std::string Header(const SaveSettings& settings) {
  std::string header(kMagic);
  header += kVersion;
  // The mode byte is the enumerator's number, None 0 and Aes 1, so reordering Encryption would
  // change the file format.
  header += static_cast<char>(settings.encryption);
  return header;
}

std::optional<std::string> Encode(const nlohmann::json& values, const SaveSettings& settings) {
  const std::string header = Header(settings);
  // Bytes that are not valid UTF-8 become the replacement character instead of making dump throw,
  // so such text does not come back unchanged.
  const std::string payload = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (settings.encryption == SaveSettings::Encryption::Aes) {
    auto sealed = SaveCrypto::Seal(payload, settings.password, header);
    if (!sealed) return std::nullopt;
    return header + *sealed;
  }
  std::string out = header + payload;
  return out + SaveCrypto::Digest(out);
}

std::optional<nlohmann::json> Decode(std::string_view bytes, const SaveSettings& settings) {
  const std::string header = Header(settings);
  // The expected header is built from the settings, so a file of another version or mode is
  // refused before any decryption or digest work.
  if (bytes.size() < kHeaderSize || bytes.substr(0, kHeaderSize) != header) return std::nullopt;
  std::optional<std::string> payload;
  if (settings.encryption == SaveSettings::Encryption::Aes) {
    payload = SaveCrypto::Open(bytes.substr(kHeaderSize), settings.password, header);
  } else if (bytes.size() >= kHeaderSize + kDigestSize) {
    // For a 50-byte file the body is the first 18 bytes, 6 of header and 12 of payload, and the
    // last 32 are its digest.
    const std::string_view body = bytes.substr(0, bytes.size() - kDigestSize);
    if (SaveCrypto::Digest(body) == bytes.substr(body.size())) {
      payload = std::string(body.substr(kHeaderSize));
    }
  }
  if (!payload) return std::nullopt;
  auto values = nlohmann::json::parse(*payload, nullptr, false);
  if (!values.is_object()) return std::nullopt;
  // Checking the types here means that get<std::string> in LoadFrom cannot meet another type and
  // throw.
  for (const auto& [key, value] : values.items()) {
    if (!value.is_string()) return std::nullopt;
  }
  return values;
}

std::filesystem::path PreviousOf(const std::filesystem::path& file) {
  std::filesystem::path previous = file;
  previous += SaveSerializer::PreviousSuffix;
  return previous;
}

LoadResult LoadFrom(const std::filesystem::path& file, const SaveSettings& settings,
                    std::string_view key) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {SaveStatus::NotFound, {}};
  const auto bytes = AtomicFile::Read(file);
  if (!bytes) return {SaveStatus::IoError, {}};
  const auto values = Decode(*bytes, settings);
  if (!values) return {SaveStatus::Damaged, {}};
  const auto it = values->find(key);
  if (it == values->end()) return {SaveStatus::KeyNotFound, {}};
  return {SaveStatus::Ok, it->get<std::string>()};
}

}  // namespace

SaveStatus SaveSerializer::Save(std::string_view file, std::string_view text,
                                const SaveSettings& settings, std::string_view key) {
  const auto path = DataFolder::File(file);
  if (path.empty()) return SaveStatus::InvalidName;
  std::lock_guard lock(g_saveMutex);
  nlohmann::json values = nlohmann::json::object();
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  std::optional<std::string> old;
  if (existed) {
    old = AtomicFile::Read(path);
    if (!old) return SaveStatus::IoError;
    // Decoding first means that only content readable with these settings is kept as the previous
    // version.
    auto decoded = Decode(*old, settings);
    if (!decoded) return SaveStatus::Damaged;
    values = std::move(*decoded);
  }
  values[std::string(key)] = std::string(text);
  // Encoding comes before any write, so a failed encryption leaves both files as they were.
  const auto encoded = Encode(values, settings);
  if (!encoded) return SaveStatus::IoError;
  // If this write fails, the file itself has not been touched. After saving v1 and then v2, the
  // file holds v2 and the previous version v1; a first save writes no previous version.
  if (old && !AtomicFile::Write(PreviousOf(path), *old)) return SaveStatus::IoError;
  return AtomicFile::Write(path, *encoded) ? SaveStatus::Ok : SaveStatus::IoError;
}

LoadResult SaveSerializer::Load(std::string_view file, const SaveSettings& settings,
                                std::string_view key) {
  const auto path = DataFolder::File(file);
  if (path.empty()) return {SaveStatus::InvalidName, {}};
  std::lock_guard lock(g_saveMutex);
  return LoadFrom(path, settings, key);
}

LoadResult SaveSerializer::LoadPrevious(std::string_view file, const SaveSettings& settings,
                                        std::string_view key) {
  const auto path = DataFolder::File(file);
  if (path.empty()) return {SaveStatus::InvalidName, {}};
  std::lock_guard lock(g_saveMutex);
  // The previous version covers the whole file: after saving key a and then a new key b, it has
  // the latest a and lacks b.
  return LoadFrom(PreviousOf(path), settings, key);
}

bool SaveSerializer::Exists(std::string_view file) {
  const auto path = DataFolder::File(file);
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

SaveStatus SaveSerializer::Delete(std::string_view file) {
  const auto path = DataFolder::File(file);
  if (path.empty()) return SaveStatus::InvalidName;
  std::lock_guard lock(g_saveMutex);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  std::filesystem::remove(PreviousOf(path), ec);
  // Success is judged by what remains, not by what remove reports, so deleting a file that was
  // never there is Ok.
  const bool gone =
      !std::filesystem::exists(path, ec) && !std::filesystem::exists(PreviousOf(path), ec);
  return gone ? SaveStatus::Ok : SaveStatus::IoError;
}

}  // namespace Quorvel::Engine
