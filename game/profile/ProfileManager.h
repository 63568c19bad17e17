#pragma once
// The player's profile: the one saved record (UserDataModel) in the encrypted file "user_data".
// Every change outside play is written at once; during play (the main-game scene) changes stay
// in memory until the next save outside it. A file that cannot be read is recovered from the
// serialiser's previous good copy; only when there is none does a new record start, and the
// unreadable file is kept aside under a new name, never overwritten. A persistent singleton;
// main thread only.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/profile/LocalDateTime.h"
#include "game/profile/SongDataModel.h"
#include "game/profile/UserDataModel.h"

namespace Quorvel {

class ProfileManager : public SingletonMono<ProfileManager> {
 public:
  // The current record; a record of defaults until Initialize has loaded the file.
  UserDataModel UserData;
  // The local clock of the once-a-day decisions; tests set their own.
  std::function<LocalDateTime()> Now = LocalDateTime::Now;

  // Once, after GameManager::Initialize (a new record takes its coins from the remote values).
  void Initialize();
  void LoadUserData();
  void CreateNewUserData();
  // False when the record could not be written, even after a second try (the last good file
  // stays). Does nothing, successfully, during play unless forced.
  [[nodiscard]] bool SaveLocalUserData(bool forceSave);

  const std::string& UserID() const { return UserData.ID; }
  const std::string& FacebookID() const { return UserData.FacebookID; }
  const std::string& Name() const { return UserData.Name; }
  void SetName(const std::string& name);
  bool IsLogged() const;

  // Setting a new balance posts CoinChanged and saves; spenders check the balance first.
  int Coin() const { return UserData.Coin; }
  void SetCoin(int coin);

  // Every catalog song can be played, whatever its price.
  bool IsOwnSong(const SongDataModel&) const { return true; }
  const std::vector<int>& ListSongFavorite() const { return UserData.ListSongFavorited; }
  bool IsFavoritedSong(int songID) const;
  void ChangeSongFavoriteStatus(int songID);

  std::optional<SongScoreDataModel> GetSongHighScore(int id) const;
  int GetScoreOfSong(int songID) const;
  int GetStarOfSong(int songID) const;
  // Raises the stored best score and stars where this run beat them; when anything rose (or the
  // song had no entry) saves and sends this run's score to the song's leaderboard.
  void SaveSongScore(const SongScoreDataModel& scoreData);
  int GetTotalStar() const { return UserData.GetTotalStar(); }

  int GunUsingId() const { return UserData.CurrentGunId; }
  void SetGunUsingId(int gunIndex);
  const std::string& GunAnimFilePath() const { return UserData.GunAnimFilePath; }
  void SetGunAnimFilePath(const std::string& path);
  // The gun shop changes the list in place; such changes reach the file with the next save.
  std::vector<LeveGunAtribute>& ListGunsUnlockedData() { return UserData.ListGunsUnlockedData; }
  void SetListGunsUnlockedData(std::vector<LeveGunAtribute> list);
  // Of the last entry for the gun; 0 when it has none.
  int GetIndexListUnlockGunById(int id) const;
  int GetLevelGunById(int id) const;
  const std::vector<int>& ListsIndexNewGun() const { return UserData.ListIndexGun; }
  void SetListsIndexNewGun(std::vector<int> list);
  void AddItemToListIndexGun(int index);

  // Keys for the chest: a value above 3 is ignored.
  int KeyCollected() const { return UserData.KeyCollected; }
  void SetKeyCollected(int keys);
  const std::vector<std::string>& ListDailyQuestID() const { return UserData.DailyQuestId; }
  void SetListDailyQuestID(std::vector<std::string> list);
  // Stored without saving: the achievement engine saves afterwards.
  const std::string& AchievementUserValue() const { return UserData.AchievementUserValue; }
  void SetAchievementUserValue(const std::string& text);
  const std::string& AchievementPropertiesValue() const {
    return UserData.AchievementPropertiesValue;
  }
  void SetAchievementPropertiesValue(const std::string& text);

  bool IsRated() const { return UserData.IsRated; }
  void SetIsRated(bool rated);
  // The daily reward has already been opened automatically today.
  bool IsTodayShowDailyRewardAuto() const;
  // The rating prompt may open now: at most once a day, each time one more song has reached
  // RateMinStar stars than there were prompts, up to RateMaxCountShow prompts.
  bool CanShowPopupRate() const;
  bool IsTodayShowRateBox() const;
  void UpdateRateUsCheck();

  // Makes the cloud account's record current and saves it; optionally reloads the game.
  void SyncData(UserDataModel userData, bool isReloadGame);

 private:
  // Saves after a change; a failure is logged by the save and the change stays in memory.
  void SaveChange();
  // The record in "user_data" (or its previous copy), or nothing when it cannot be read.
  static std::optional<UserDataModel> ReadRecord(bool previous);
  // Whether the day stamp under `key` was written today (an unreadable stamp counts as now).
  bool IsStampFromToday(const char* key) const;

  bool m_isInit = false;
  static inline std::recursive_mutex m_lockSaveData;
};

}  // namespace Quorvel
