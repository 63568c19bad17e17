/*
 * Turns song play into analytics events and keeps each one in memory in the order logged. The
 * LogEvent overloads all end in the one taking a parameter list, which writes a log line and
 * stores the event. Song events add details drawn from two kinds of number saved in PlayerPrefs: a
 * first-play order per song and a counter per event and song. LogSongStart has to come first in a
 * game, because the later song events reuse the play type it stores.
 */
#include "game/services/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/profile/CatalogNames.h"
#include "game/services/FirebaseManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/services/TrackingEventName.h"

namespace Quorvel {

void TrackingManager::LogEvent(const std::string& eventName) {
  // The vector type is spelled out because a bare {} could also mean an empty string and fit the
  // two-string overload.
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
  // The parameters are moved away here, so the log line has to be built before this.
  m_sent.push_back({eventName, std::move(parameters)});
}

void TrackingManager::LogSongStart(const SongDataModel& songData, const std::string& songPlayType) {
  // Must be set before LogSongInformation runs, which reads it for this very event.
  m_songPlayType = songPlayType;
  // Has to come before the start event is built: LogSongInformation would otherwise give a new
  // song its number through GetSongOrder, and LogSongOrder would then find it numbered and skip
  // the numbered event.
  LogSongOrder(songData);
  LogEvent(TrackingEventName::SONG_START,
           LogSongInformation(TrackingEventName::SONG_START, songData));
}

void TrackingManager::LogSongEnd(const SongDataModel& songData, int songPercent, int lastNoteID,
                                 const std::string& reason) {
  using P = TrackingEventParameterName;
  const char* name = TrackingEventName::SONG_END;
  const int order = GetSongOrder(songData.ID);
  // Reading the counter also raises it, so it is read once per event sent.
  const int accumulated = GetEventAccumulatedCount(name + std::string("_") +
                                                   std::to_string(songData.ID));
  LogEvent(name, {{P::SONG_NAME, songData.SongNameDownload},
                  {P::SONG_UNLOCK_TYPE, std::string(CatalogNames::PriceTypeName(songData.Price.Type))},
                  {P::SONG_PLAY_TYPE, m_songPlayType},
                  {P::SONG_ORDER, std::to_string(order)},
                  {P::SONG_PROGRESS, std::to_string(songPercent)},
                  {P::SONG_LAST_NOTE, std::to_string(lastNoteID)},
                  {P::DIE_REASON, reason},
                  {P::CONNECTION, GetConnectStatus()},
                  {P::ACCUMULATED_COUNT, std::to_string(accumulated)}});
}

void TrackingManager::LogSongCompleted(const SongDataModel& songData) {
  LogEvent(TrackingEventName::SONG_COMPLETED,
           LogSongInformation(TrackingEventName::SONG_COMPLETED, songData));
}

void TrackingManager::SetCurrentScreen(const std::string& screenName) {
  FirebaseManager::Instance()->SetCurrentScreen(screenName);
}

void TrackingManager::LogSongOrder(const SongDataModel& songData) {
  const std::string key = QVPlayerPrefsDefine::PLAY_SONG_WITH_ORDER_ + std::to_string(songData.ID);
  // Zero stands for "no number yet", which works because numbers start at 1; a song already
  // numbered logs nothing.
  if (Engine::PlayerPrefs::GetInt(key, 0) != 0) return;
  constexpr int kNumberedSongs = 50;
  const int order = AssignSongOrder(songData.ID);
  // The number is saved before this check, so the 51st song logs no numbered event but still
  // reports 51 as its order in the other song events.
  if (order > kNumberedSongs) return;
  LogEvent(std::string(TrackingEventName::PLAY_SONG_WITH_ORDER) + "_" + std::to_string(order),
           TrackingEventParameterName::SONG_NAME, songData.SongNameDownload);
}

// Not a pure read: asking about an unnumbered song uses up the next number without logging the
// numbered event.
int TrackingManager::GetSongOrder(int songID) {
  const std::string key = QVPlayerPrefsDefine::PLAY_SONG_WITH_ORDER_ + std::to_string(songID);
  if (const int order = Engine::PlayerPrefs::GetInt(key, 0); order != 0) return order;
  return AssignSongOrder(songID);
}

// Raises the highest number given so far and saves it both as the new highest and under the song's
// key. With 3 stored, the next song gets 4. Callers must first check that the song has no number,
// or it would be given a second one.
int TrackingManager::AssignSongOrder(int songID) {
  const int order = Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::MAX_INDEX_OF_SONG, 0) + 1;
  Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::MAX_INDEX_OF_SONG, order);
  Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::PLAY_SONG_WITH_ORDER_ + std::to_string(songID),
                              order);
  return order;
}

// Returns the old value, so three calls with one key give 0, 1 and 2. The name is used unchanged
// as the PlayerPrefs key, so it must not match a key used for something else.
int TrackingManager::GetEventAccumulatedCount(const std::string& eventName) {
  const int count = Engine::PlayerPrefs::GetInt(eventName, 0);
  Engine::PlayerPrefs::SetInt(eventName, count + 1);
  return count;
}

std::string TrackingManager::GetConnectStatus() const {
  const bool online = Engine::Network::Reachability() != Engine::NetworkReachability::NotReachable;
  return online ? TrackingEventParameterValue::ONLINE : TrackingEventParameterValue::OFFLINE;
}

// Collects the details shared by the start and completed events. Each call raises the event's
// counter, so call it only for an event that is then logged.
TrackingManager::Parameters TrackingManager::LogSongInformation(const std::string& eventName,
                                                                const SongDataModel& songData) {
  using P = TrackingEventParameterName;
  const int order = GetSongOrder(songData.ID);
  const int accumulated = GetEventAccumulatedCount(eventName + "_" + std::to_string(songData.ID));
  return {{P::SONG_NAME, songData.SongNameDownload},
          {P::SONG_UNLOCK_TYPE, std::string(CatalogNames::PriceTypeName(songData.Price.Type))},
          {P::SONG_PLAY_TYPE, m_songPlayType},
          {P::SONG_ORDER, std::to_string(order)},
          {P::CONNECTION, GetConnectStatus()},
          {P::ACCUMULATED_COUNT, std::to_string(accumulated)}};
}

}  // namespace Quorvel
