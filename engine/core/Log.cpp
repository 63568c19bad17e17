/*
 * Filters messages by an on switch and a minimum level, then hands them to the replaceable sink or
 * to spdlog on stderr.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace Quorvel::Engine::Log {

namespace {
std::atomic<bool> g_enabled{true};
std::atomic<Level> g_minimum{Level::Info};
std::mutex g_mutex;
Sink g_sink;

spdlog::logger& StderrLogger() {
  static auto logger = spdlog::stderr_color_mt("tarvona");
  return *logger;
}
}  // namespace

void Write(Level level, std::string_view message) {
  if (!g_enabled || level < g_minimum) return;
  // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
  // recursive.
  std::lock_guard lock(g_mutex);
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  // Indexed by Level, so the order must match that enum.
  static constexpr spdlog::level::level_enum levels[] = {
      spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  auto& logger = StderrLogger();
  // Lets Debug through spdlog's own filter, leaving the choice to g_minimum.
  logger.set_level(spdlog::level::debug);
  logger.log(levels[static_cast<int>(level)], "{}", message);
}

void SetEnabled(bool enabled) { g_enabled = enabled; }
bool IsEnabled() { return g_enabled; }
void SetMinimumLevel(Level level) { g_minimum = level; }

Sink SetSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  std::swap(g_sink, sink);
  return sink;
}

}  // namespace Quorvel::Engine::Log
