#pragma once
// The player's saved record and its parts. Written as one JSON object whose keys are the field
// names in declaration order; a missing key keeps its default.

#include <numeric>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/profile/GunDataModel.h"

namespace Quorvel {

// The best result of one song.
struct SongScoreDataModel {
  int ID = 0;
  int Score = 0;
  int Star = 0;  // 0 to 3
};
TARVONA_JSON_RECORD(SongScoreDataModel, ID, Score, Star)

// The upgrade level of one gun, by GunID; a gun without an entry is at level 0.
struct LeveGunAtribute {
  int GunIdUnlocked = 0;
  int levelGunUnlocked = 0;

  friend bool operator==(const LeveGunAtribute&, const LeveGunAtribute&) = default;
};
TARVONA_JSON_RECORD(LeveGunAtribute, GunIdUnlocked, levelGunUnlocked)

// The feedback that the rating pop-up sends to the cloud database.
struct RateDataModel {
  int Star = 0;
  std::string ContentReview;
  std::string DateString;  // the local date as "yyyyMMdd"
};
TARVONA_JSON_RECORD(RateDataModel, Star, ContentReview, DateString)

struct UserDataModel {
  std::string ID;
  std::string FacebookID;
  std::string Name;
  int Coin = 0;
  std::vector<int> ListSongOwned;
  std::vector<int> ListSongFavorited;
  bool IsRated = false;
  int CountShowRate = 0;
  std::vector<SongScoreDataModel> ListHighScore;  // at most one entry per song id
  std::string AchievementUserValue;
  std::string AchievementPropertiesValue;
  int KeyCollected = 0;  // 0 to 3
  std::vector<std::string> DailyQuestId;
  int CurrentGunId = 0;
  std::string GunAnimFilePath = "default_gun";
  GunDataModel CurrentGunAtribute;
  std::vector<LeveGunAtribute> ListGunsUnlockedData;
  std::vector<int> ListIndexGun;

  int GetTotalStar() const {
    return std::accumulate(ListHighScore.begin(), ListHighScore.end(), 0,
                           [](int sum, const SongScoreDataModel& s) { return sum + s.Star; });
  }
};
TARVONA_JSON_RECORD(UserDataModel, ID, FacebookID, Name, Coin, ListSongOwned, ListSongFavorited,
                    IsRated, CountShowRate, ListHighScore, AchievementUserValue,
                    AchievementPropertiesValue, KeyCollected, DailyQuestId, CurrentGunId,
                    GunAnimFilePath, CurrentGunAtribute, ListGunsUnlockedData, ListIndexGun)

}  // namespace Quorvel
