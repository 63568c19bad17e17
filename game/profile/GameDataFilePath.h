/*
 * Gathers the base names under which data and resources are looked up, so that the code loading a
 * file and the code storing it agree on the spelling. Changing a value cuts the game off from
 * copies already stored under the old name.
 */
#pragma once
// Names of data files kept by the save serialiser, and of built-in resources.

namespace Quorvel {

struct GameDataFilePath {
  // The built-in resource uses this name as it is; the stored copy adds
  // GameManager::DATA_EXTENSION, giving "GameConfigVersion.json".
  static constexpr const char* GAME_CONFIG_VERSION_PATH = "GameConfigVersion";
  static constexpr const char* GAME_CONFIG_PATH = "GameConfig";
  // A base name only: a location suffix may follow, as in "ListSongServers_VN".
  static constexpr const char* LIST_SONG_SERVERS_PATH = "ListSongServers";
  static constexpr const char* USER_DATA = "user_data";
  static constexpr const char* DEBUG_DATA = "debug_data";
  static constexpr const char* MUSIC_PATH = "Music";
  // Names both the built-in resource and the stored copy, with no extension on either.
  static constexpr const char* REMOTE_CONFIG_PATH = "RemoteConfigData";
  static constexpr const char* ACHIEVEMENT_DATA = "Database/Achievement";
  static constexpr const char* ACHIEVEMENT_PROPERTY = "Database/AchievementProperty";
  static constexpr const char* UI_POPUP_DAILY_REWARD = "Prefabs/UI_PopUp_DailyReward";
  static constexpr const char* UI_POPUP_RATE_US = "Prefabs/UI_PopUp_RateUs";
  static constexpr const char* UI_POPUP_ACCOUNT_SYNC = "Prefabs/UI_PopUp_Account_Sync";
  static constexpr const char* LEADERBOARD_SONG = "leaderboard_song";
  static constexpr const char* UI_POPUP_ACHIVEMENT = "Prefabs/UI_PopUp_Achievement";
  static constexpr const char* UI_POPUP_DAILY_QUEST = "Prefabs/UI_PopUp_Daily_Quest";
  static constexpr const char* UI_POPUP_SHOP_GUN = "Prefabs/UI_PopUp_ShopGun";
  static constexpr const char* GUN_DATA_FILE_PATH = "ListGunData";
};

}  // namespace Quorvel
