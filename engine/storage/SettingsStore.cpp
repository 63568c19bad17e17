/*
 * Keeps settings in m_values and mirrors each change to an SQLite table. Construction opens the
 * file and loads its rows, after which Find reads memory alone, while Set, Delete and DeleteAll
 * also go through Execute. When the database cannot be opened, m_db stays null, Execute returns
 * false, and changes last only as long as the object. The class takes no lock, so callers must
 * serialise its use, as PlayerPrefs does.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

namespace {

// The value column has no declared type, so SQLite keeps each value's own storage class and
// LoadAll can tell 1 from 1.0.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";

bool IsDamage(int code) {
  // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Bind(sqlite3_stmt* statement, const SettingsStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, 2, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, 2, *f);
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

std::string Text(sqlite3_stmt* statement, int column) {
  // The text is fetched before its length, as the fetch may convert the value and change the byte
  // count.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes
             ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
             : std::string();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
  if (Open()) return;
  // The code must be read before Close, which drops the handle that holds it.
  const int code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
  Close();
  // Other failures, such as a locked database, leave the file where it is.
  if (IsDamage(code)) {
    std::filesystem::path aside = m_file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(m_file, aside, ec);
    // SQLite pairs these files with the database by name, so left behind they would be matched
    // with the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::filesystem::path extra = m_file;
      extra += suffix;
      std::filesystem::remove(extra, ec);
    }
    Log::Warning("Settings: " + m_file.string() + " was damaged; moved aside, starting afresh");
    if (Open()) return;
    Close();
  }
  Log::Error("Settings: cannot open " + m_file.string() + "; settings will not be kept");
}

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open() {
  m_values.clear();
  if (sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  sqlite3_busy_timeout(m_db, 1000);
  // SQLite reads the file lazily, so one that is not a database usually passes sqlite3_open_v2 and
  // is first noticed by the schema statements.
  return sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && LoadAll();
}

bool SettingsStore::LoadAll() {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM settings", -1, &statement, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    std::string key = Text(statement, 0);
    switch (sqlite3_column_type(statement, 1)) {
      case SQLITE_INTEGER:
        m_values[key] = sqlite3_column_int(statement, 1);
        break;
      case SQLITE_FLOAT:
        m_values[key] = static_cast<float>(sqlite3_column_double(statement, 1));
        break;
      default:
        m_values[key] = Text(statement, 1);
        break;
    }
  }
  sqlite3_finalize(statement);
  // The loop also ends on an error, so only SQLITE_DONE means that the whole table was read.
  return step == SQLITE_DONE;
}

void SettingsStore::Close() {
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

bool SettingsStore::Execute(const char* sql, std::string_view key, const Value* value) {
  if (!m_db) return false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
  // DeleteAll's statement has no parameters, so its empty key is not bound.
  if (sqlite3_bind_parameter_count(statement) >= 1) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }
  if (value) Bind(statement, *value);
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  sqlite3_finalize(statement);
  if (!done) Log::Error("Settings: write failed: " + std::string(sqlite3_errmsg(m_db)));
  return done;
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

bool SettingsStore::Set(std::string_view key, Value value) {
  // The write goes first because value is moved from below; memory changes even when the write
  // fails.
  const bool written =
      Execute("INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", key, &value);
  auto it = m_values.find(key);
  if (it == m_values.end()) {
    m_values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  return written;
}

bool SettingsStore::Delete(std::string_view key) {
  const bool written = Execute("DELETE FROM settings WHERE key = ?1", key, nullptr);
  if (auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
  return written;
}

bool SettingsStore::DeleteAll() {
  m_values.clear();
  return Execute("DELETE FROM settings", {}, nullptr);
}

}  // namespace Quorvel::Engine
