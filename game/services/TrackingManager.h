#pragma once
// Analytics events. Events are kept in order as they are logged, so tests and the headless game
// can read what was sent.

#include <string>
#include <utility>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/profile/SongDataModel.h"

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

  // Song events. The play type given at the start is used by the later events of that game.
  void LogSongStart(const SongDataModel& songData, const std::string& songPlayType);
  // When a game's results are shown: how far the song got (percent of its notes), the notes
  // consumed and why the game ended early (empty when it did not).
  void LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID,
                  const std::string& reason);
  // When a game ends with three stars.
  void LogSongCompleted(const SongDataModel& songData);
  // The screen now shown, handed to the cloud front.
  void SetCurrentScreen(const std::string& screenName);
  // The first fifty different songs played on this device each log one numbered event.
  void LogSongOrder(const SongDataModel& songData);
  // The song's first-play order number on this device, given now if it has none yet.
  int GetSongOrder(int songID);
  // How often the counter was raised before, then raises it.
  int GetEventAccumulatedCount(const std::string& eventName);
  std::string GetConnectStatus() const;

  const std::vector<AnalyticsEvent>& SentEvents() const { return m_sent; }

 private:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  Parameters LogSongInformation(const std::string& eventName, const SongDataModel& songData);
  int AssignSongOrder(int songID);

  std::vector<AnalyticsEvent> m_sent;
  std::string m_songPlayType;
};

}  // namespace Quorvel
