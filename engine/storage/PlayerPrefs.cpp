/*
 * Serves typed reads and writes from one SettingsStore, opened on first use and shared by the
 * whole process. Each public call takes g_prefsMutex once and then lets Store find or reopen the
 * store, so lookups and changes run one at a time. Store asks DataFolder for the folder while that
 * mutex is held, which makes the lock order prefs first, folder second.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>
#include <mutex>

#include "engine/storage/DataFolder.h"
#include "engine/storage/SettingsStore.h"

namespace Quorvel::Engine {

namespace {

std::mutex g_prefsMutex;
std::filesystem::path g_folder;
std::unique_ptr<SettingsStore> g_store;

// The store of the current data folder; callers hold g_prefsMutex. Write failures are logged by the
// store, and the value still holds for this run, so callers have nothing further to do.
SettingsStore& Store() {
  const auto& folder = DataFolder::Path();
  // native() compares the exact spelling, so the same folder written another way, such as with a
  // doubled slash, also reopens the store.
  if (!g_store || folder.native() != g_folder.native()) {
    g_folder = folder;
    g_store = std::make_unique<SettingsStore>(DataFolder::File(PlayerPrefs::FileName));
  }
  return *g_store;
}

template <class T, class Default>
T Get(std::string_view key, Default&& fallback) {
  std::lock_guard lock(g_prefsMutex);
  const SettingsStore::Value* value = Store().Find(key);
  // The value is copied out under the lock, because the pointer leads into the store, which
  // another thread's write may change.
  if (const T* typed = value ? std::get_if<T>(value) : nullptr) return *typed;
  return T(std::forward<Default>(fallback));
}

void Set(std::string_view key, SettingsStore::Value value) {
  std::lock_guard lock(g_prefsMutex);
  (void)Store().Set(key, std::move(value));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Get<int>(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Get<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  std::lock_guard lock(g_prefsMutex);
  return Store().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(g_prefsMutex);
  (void)Store().Delete(key);
}

void PlayerPrefs::DeleteAll() {
  std::lock_guard lock(g_prefsMutex);
  (void)Store().DeleteAll();
}

}  // namespace Quorvel::Engine
