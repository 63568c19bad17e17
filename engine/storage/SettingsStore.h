#pragma once
// A key-value store of integer, float and text values in one SQLite file. Every value is read
// into memory when the store opens, so reads never touch the disk; each write is one SQLite
// transaction in WAL mode, so a crash or power cut leaves either the old or the new value.
// Not thread-safe by itself: PlayerPrefs serialises access.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Quorvel::Engine {

class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens or creates the file. A file that is not a readable database is moved aside to
  // "<file>.damaged" and a fresh store is started; if even that fails, the store keeps values in
  // memory only and every write reports failure.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool persistent() const { return m_db != nullptr; }

  const Value* Find(std::string_view key) const;
  // The in-memory value changes whatever happens; false when it could not be written to disk.
  [[nodiscard]] bool Set(std::string_view key, Value value);
  [[nodiscard]] bool Delete(std::string_view key);
  [[nodiscard]] bool DeleteAll();

 private:
  bool Open();
  bool LoadAll();
  void Close();
  bool Execute(const char* sql, std::string_view key, const Value* value);

  std::filesystem::path m_file;
  sqlite3* m_db = nullptr;
  std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace Quorvel::Engine
