#pragma once
// Analytics events. Events are kept in order as they are logged, so tests and the headless game
// can read what was sent.

#include <string>
#include <utility>
#include <vector>

#include "game/core/SingletonMono.h"

namespace Quorvel {

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class TrackingManager : public SingletonMono<TrackingManager> {
 public:
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& parameterName,
                const std::string& parameterValue);
  // A one-value event: the value goes in the parameter "index".
  void LogEvent(const std::string& eventName, const std::string& parameterValue);
  void LogEvent(const std::string& eventName,
                std::vector<std::pair<std::string, std::string>> parameters);

  const std::vector<AnalyticsEvent>& SentEvents() const { return m_sent; }

 private:
  std::vector<AnalyticsEvent> m_sent;
};

}  // namespace Quorvel
