/*
 * Holds the fixed strings analytics events are built from: an event name, parameter names, and the
 * values some parameters take. TrackingManager combines them when it logs. Some event names also
 * become part of saved counter keys, so their text matters beyond the analytics output.
 */
#pragma once
// Names of analytics events, their parameters and fixed values. Events are upper-snake
// constants with lower-snake values; a one-value event carries its value in "index".

namespace Quorvel {

struct TrackingEventName {
  static constexpr const char* USER_LOCATION_DETECTED = "user_location_detected";
  static constexpr const char* DOWNLOAD_FILE_BACKUP_URL_START = "download_file_backup_url_start";
  static constexpr const char* DOWNLOAD_FILE_BACKUP_URL_SUCCESS =
      "download_file_backup_url_success";
  static constexpr const char* DOWNLOAD_FILE_CANCEL = "download_file_cancel";
  static constexpr const char* DOWNLOAD_FILE_NO_NETWORK = "download_file_no_network";
  // This name, SONG_END and SONG_COMPLETED also start the saved counter keys, such as
  // "song_start_7" for song 7; changing the text makes the counts begin again at 0.
  static constexpr const char* SONG_START = "song_start";
  static constexpr const char* SONG_END = "song_end";
  static constexpr const char* SONG_COMPLETED = "song_completed";
  static constexpr const char* FIRST_TIME_ACTION_AFTER_PLAY_GAME =
      "first_time_action_after_play_game";
  // Prefix: "y_play_song_with_order_" + the song's first-play order number.
  static constexpr const char* PLAY_SONG_WITH_ORDER = "y_play_song_with_order";
};

struct TrackingEventParameterName {
  // The one-value LogEvent overload writes this same text as a literal, so the two must change
  // together.
  static constexpr const char* INDEX = "index";
  // Carries the count before the current event, so the first one for a song reports 0.
  static constexpr const char* ACCUMULATED_COUNT = "accumulated_count";
  static constexpr const char* CONNECTION = "connection";
  static constexpr const char* SONG_NAME = "song_name";
  static constexpr const char* SONG_UNLOCK_TYPE = "song_unlock_type";
  static constexpr const char* SONG_PLAY_TYPE = "song_play_type";
  static constexpr const char* SONG_ORDER = "song_order";
  static constexpr const char* SONG_PROGRESS = "song_progress";
  static constexpr const char* SONG_LAST_NOTE = "song_last_note";
  // Sent with an empty value when the game did not end early.
  static constexpr const char* DIE_REASON = "die_reason";
};

struct TrackingEventParameterValue {
  // Sent for any reachability other than NotReachable.
  static constexpr const char* ONLINE = "online";
  static constexpr const char* OFFLINE = "offline";
  static constexpr const char* HOME = "home";
  static constexpr const char* RESULT = "result";
  static constexpr const char* REPLAY = "replay";
  static constexpr const char* NEXT_SONG = "next_song";
};

}  // namespace Quorvel
