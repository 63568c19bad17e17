/*
 * Keeps the player's record in memory and carries it to and from its file. Loading tries the file,
 * then its previous copy, then starts a new record. Most setters follow one path: compare with the
 * stored value, replace it, then call SaveChange, which writes the whole record unless the
 * main-game scene is current. The daily checks also use day stamps in PlayerPrefs, which lie
 * outside that record.
 */
#include "game/profile/ProfileManager.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Common.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/services/FirebaseManager.h"

namespace Quorvel {

namespace {

constexpr int kMaxKeysCollected = 3;

// Returns whether the field really changed, so callers can skip the file write, and SetCoin its
// event, when the same value is set again.
template <class Value>
bool StoreIfChanged(Value& field, Value value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

}  // namespace

void ProfileManager::Initialize() {
  // A second call must not load again: it would replace changes that are still only in memory with
  // the older record on file.
  if (m_isInit) return;
  m_isInit = true;
  LoadUserData();
}

std::optional<UserDataModel> ProfileManager::ReadRecord(bool previous) {
  const auto loaded = previous ? DataFileStore::LoadPrevious(GameDataFilePath::USER_DATA)
                               : DataFileStore::Load(GameDataFilePath::USER_DATA);
  // Empty text counts as unreadable, just like a failed load, so LoadUserData goes on to its next
  // source.
  if (!loaded.ok() || loaded.text.empty()) return std::nullopt;
  return Engine::FromJson<UserDataModel>(loaded.text);
}

void ProfileManager::LoadUserData() {
  // CreateNewUserData and SaveLocalUserData take this same lock again while it is held here, so
  // the mutex has to be recursive.
  std::lock_guard lock(m_lockSaveData);
  if (auto record = ReadRecord(false)) {
    UserData = std::move(*record);
    return;
  }
  // Asked only after the read has failed, so an existing file is one that could not be used. When
  // the file is simply absent, nothing is kept aside, but the previous copy is still tried.
  const bool damaged = DataFileStore::Exists(GameDataFilePath::USER_DATA);
  auto recovered = ReadRecord(true);
  // Has to come before the forced save below, which writes under the same name.
  if (damaged) DataFileStore::KeepAside(GameDataFilePath::USER_DATA);
  if (recovered) {
    Common::LogWarning("The profile is restored from its previous good copy");
    UserData = std::move(*recovered);
    (void)SaveLocalUserData(true);
    return;
  }
  DataFileStore::KeepAside(GameDataFilePath::USER_DATA, true);
  CreateNewUserData();
}

void ProfileManager::CreateNewUserData() {
  std::lock_guard lock(m_lockSaveData);
  UserDataModel record;
  // A new record's coins come from the remote values, so GameManager must have them ready before
  // this runs.
  record.Coin = GameManager::Instance()->RemoteConfigData().FirstTimeCoin;
  UserData = std::move(record);
  (void)SaveLocalUserData(true);
}

bool ProfileManager::SaveLocalUserData(bool forceSave) {
  std::lock_guard lock(m_lockSaveData);
  const bool inPlay =
      QVSceneManager::Instance()->CurrentSceneSave == static_cast<int>(SceneID::MainGame);
  // A save skipped during play reports success; the change is written by a later save, since each
  // one writes the whole record.
  if (!forceSave && inPlay) return true;
  const std::string text = Engine::ToJson(UserData);
  // Without this test, empty text would be written over the stored profile.
  if (text.empty()) return true;
  return DataFileStore::Save(GameDataFilePath::USER_DATA, text);
}

void ProfileManager::SaveChange() { (void)SaveLocalUserData(false); }

void ProfileManager::SetName(const std::string& name) {
  if (StoreIfChanged(UserData.Name, name)) SaveChange();
}

bool ProfileManager::IsLogged() const { return FirebaseManager::Instance()->IsLogged; }

void ProfileManager::SetCoin(int coin) {
  if (!StoreIfChanged(UserData.Coin, coin)) return;
  // The new balance is already in UserData when the event goes out, and the event does not depend
  // on the save succeeding.
  PostEvent(QVEventID::CoinChanged);
  SaveChange();
}

bool ProfileManager::IsFavoritedSong(int songID) const {
  const auto& list = UserData.ListSongFavorited;
  return std::find(list.begin(), list.end(), songID) != list.end();
}

// Works as a switch: a song found in the list is removed, any other is added at the end.
void ProfileManager::ChangeSongFavoriteStatus(int songID) {
  auto& list = UserData.ListSongFavorited;
  if (auto it = std::find(list.begin(), list.end(), songID); it != list.end()) {
    list.erase(it);
  } else {
    list.push_back(songID);
  }
  SaveChange();
}

std::optional<SongScoreDataModel> ProfileManager::GetSongHighScore(int id) const {
  const auto& scores = UserData.ListHighScore;
  auto it = std::find_if(scores.begin(), scores.end(),
                         [&](const SongScoreDataModel& s) { return s.ID == id; });
  if (it == scores.end()) return std::nullopt;
  return *it;
}

int ProfileManager::GetScoreOfSong(int songID) const {
  const auto entry = GetSongHighScore(songID);
  return entry ? entry->Score : 0;
}

int ProfileManager::GetStarOfSong(int songID) const {
  const auto entry = GetSongHighScore(songID);
  return entry ? entry->Star : 0;
}

void ProfileManager::SaveSongScore(const SongScoreDataModel& scoreData) {
  auto& scores = UserData.ListHighScore;
  auto it = std::find_if(scores.begin(), scores.end(),
                         [&](const SongScoreDataModel& s) { return s.ID == scoreData.ID; });
  if (it != scores.end()) {
    // Score and stars are compared separately, so an entry can join two runs: 500 points with 3
    // stars, followed by 600 points with 2 stars, is stored as 600 with 3.
    const bool scoreRose = scoreData.Score > it->Score;
    const bool starsRose = scoreData.Star > it->Star;
    if (scoreRose) it->Score = scoreData.Score;
    if (starsRose) it->Star = scoreData.Star;
    if (!scoreRose && !starsRose) return;
  } else {
    scores.push_back(scoreData);
  }
  SaveChange();
  FirebaseManager::Instance()->UpdateSongScore(
      {UserData.ID, UserData.FacebookID, UserData.Name, scoreData.ID, scoreData.Score});
}

void ProfileManager::SetGunUsingId(int gunIndex) {
  if (StoreIfChanged(UserData.CurrentGunId, gunIndex)) SaveChange();
}

void ProfileManager::SetGunAnimFilePath(const std::string& path) {
  if (StoreIfChanged(UserData.GunAnimFilePath, path)) SaveChange();
}

void ProfileManager::SetListGunsUnlockedData(std::vector<LeveGunAtribute> list) {
  if (StoreIfChanged(UserData.ListGunsUnlockedData, std::move(list))) SaveChange();
}

int ProfileManager::GetIndexListUnlockGunById(int id) const {
  const auto& list = UserData.ListGunsUnlockedData;
  // Searches from the end so that the latest entry for a gun wins, as in GetLevelGunById. The test
  // runs before the decrement, so the unsigned index ends at 0 without wrapping.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].GunIdUnlocked == id) return static_cast<int>(i);
  }
  // 0 is also the position of the first entry, so the result alone does not tell a caller that the
  // gun was found.
  return 0;
}

int ProfileManager::GetLevelGunById(int id) const {
  const auto& list = UserData.ListGunsUnlockedData;
  auto it = std::find_if(list.rbegin(), list.rend(),
                         [&](const LeveGunAtribute& g) { return g.GunIdUnlocked == id; });
  return it == list.rend() ? 0 : it->levelGunUnlocked;
}

void ProfileManager::SetListsIndexNewGun(std::vector<int> list) {
  if (StoreIfChanged(UserData.ListIndexGun, std::move(list))) SaveChange();
}

void ProfileManager::AddItemToListIndexGun(int index) {
  // Appends without looking for the index first, so adding it twice stores it twice.
  UserData.ListIndexGun.push_back(index);
  SaveChange();
}

void ProfileManager::SetKeyCollected(int keys) {
  // Too high a value is dropped, not lowered to the limit: with 2 keys stored, setting 4 leaves 2.
  if (keys > kMaxKeysCollected) return;
  if (StoreIfChanged(UserData.KeyCollected, keys)) SaveChange();
}

void ProfileManager::SetListDailyQuestID(std::vector<std::string> list) {
  if (StoreIfChanged(UserData.DailyQuestId, std::move(list))) SaveChange();
}

void ProfileManager::SetAchievementUserValue(const std::string& text) {
  UserData.AchievementUserValue = text;
}

void ProfileManager::SetAchievementPropertiesValue(const std::string& text) {
  UserData.AchievementPropertiesValue = text;
}

void ProfileManager::SetIsRated(bool rated) {
  if (StoreIfChanged(UserData.IsRated, rated)) SaveChange();
}

bool ProfileManager::IsStampFromToday(const char* key) const {
  const std::string text = Engine::PlayerPrefs::GetString(key);
  if (text.empty()) return false;
  const LocalDateTime now = Now();
  const LocalDateTime stamp = LocalDateTime::Parse(text).value_or(now);
  // A stamp from a later date also counts as today: with a stamp of 10 March and the clock set
  // back to 9 March, no new day has begun.
  return !now.IsNewDaySince(stamp);
}

bool ProfileManager::IsTodayShowDailyRewardAuto() const {
  return IsStampFromToday(QVPlayerPrefsDefine::DAILY_REWARD_SHOW);
}

bool ProfileManager::IsTodayShowRateBox() const {
  return IsStampFromToday(QVPlayerPrefsDefine::DAILY_SHOW_RATE_US);
}

void ProfileManager::UpdateRateUsCheck() {
  // The raised count stays in memory until the next save of the record, while the stamp goes to
  // PlayerPrefs here.
  ++UserData.CountShowRate;
  Engine::PlayerPrefs::SetString(QVPlayerPrefsDefine::DAILY_SHOW_RATE_US, Now().ToText());
}

bool ProfileManager::CanShowPopupRate() const {
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  if (remote.PopupRateUs || UserData.IsRated) return false;
  if (UserData.CountShowRate >= remote.RateMaxCountShow) return false;
  int songsAtStars = 0;
  for (const SongScoreDataModel& entry : UserData.ListHighScore) {
    if (entry.Star < remote.RateMinStar) continue;
    // With one prompt already shown, the first song with enough stars gives 1, which is not above
    // 1; the second gives 2, and then only the daily stamp decides.
    if (++songsAtStars > UserData.CountShowRate) return !IsTodayShowRateBox();
  }
  return false;
}

void ProfileManager::SyncData(UserDataModel userData, bool isReloadGame) {
  UserData = std::move(userData);
  // The old record is replaced whole, with nothing merged, and this save comes before any reload.
  // It is not forced, so during play the new record stays in memory.
  SaveChange();
  if (isReloadGame) GameManager::Instance()->ReloadGame();
}

}  // namespace Quorvel
