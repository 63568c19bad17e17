#include "game/services/TrackingManager.h"

#include "engine/core/Log.h"

namespace Quorvel {

void TrackingManager::LogEvent(const std::string& eventName) {
  LogEvent(eventName, std::vector<std::pair<std::string, std::string>>{});
}

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
  LogEvent(eventName, {{parameterName, parameterValue}});
}

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterValue) {
  LogEvent(eventName, "index", parameterValue);
}

void TrackingManager::LogEvent(const std::string& eventName,
                               std::vector<std::pair<std::string, std::string>> parameters) {
  std::string line = "analytics " + eventName;
  for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
  Engine::Log::Debug(line);
  m_sent.push_back({eventName, std::move(parameters)});
}

}  // namespace Quorvel
