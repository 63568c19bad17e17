#pragma once
// The engine's log: one process-wide sink (stderr through spdlog by default). Tests may replace
// the sink to read what was written. Callable from any thread.

#include <functional>
#include <string>
#include <string_view>

namespace Quorvel::Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Debug(std::string_view m) { Write(Level::Debug, m); }
inline void Info(std::string_view m) { Write(Level::Info, m); }
inline void Warning(std::string_view m) { Write(Level::Warning, m); }
inline void Error(std::string_view m) { Write(Level::Error, m); }

// Output off drops every message (the release build's setting); the sink is not called.
void SetEnabled(bool enabled);
bool IsEnabled();
void SetMinimumLevel(Level level);

using Sink = std::function<void(Level, std::string_view)>;
// Replaces the sink; an empty sink restores stderr. Returns the previous sink.
Sink SetSink(Sink sink);

}  // namespace Quorvel::Engine::Log
