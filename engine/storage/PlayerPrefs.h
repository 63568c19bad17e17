#pragma once
// The game's key-value settings: small flags, counters and dates by key. Values live in
// "settings.sqlite" in the persistent data folder (reopened when the folder changes, as tests
// do); reads come from memory, each write is durable on its own. A key holds one type at a
// time: reading it as another type gives the default. Callable from any thread.
// A write that cannot reach the disk still changes the value for this run and logs an error.

#include <string>
#include <string_view>

namespace Quorvel::Engine {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static constexpr std::string_view FileName = "settings.sqlite";
};

}  // namespace Quorvel::Engine
