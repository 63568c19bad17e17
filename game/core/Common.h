#pragma once
// The game's logging and assertion functions over the engine log. Format strings use
// positional or plain braces: LogFormat("song {0} has {1} notes", id, count).

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvel::Common {

void Log(std::string_view message);
void LogWarning(std::string_view message, const Engine::GameObject* context = nullptr);
void LogError(std::string_view message);
// Writes a warning only when the condition is false.
void Warning(bool condition, std::string_view message, const Engine::GameObject* context = nullptr);
// A failed assertion is a programmer error: it is written to the log as an error.
void Assert(bool condition, std::string_view message = "assertion failed");

template <class... Args>
void Log(std::string_view format, const Args&... args) {
  Log(fmt::format(fmt::runtime(format), args...));
}
template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
  LogWarning(fmt::format(fmt::runtime(format), args...));
}
template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
  LogError(fmt::format(fmt::runtime(format), args...));
}

}  // namespace Quorvel::Common
