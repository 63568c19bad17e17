// The game manager's built-in and stored data: the data version, the catalog, the gun list, and
// the catalog's queries.

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/audio/SoundManager.h"
#include "game/core/Common.h"
#include "game/frontend/QVGameConfig.h"
#include "game/profile/CatalogNames.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"

namespace Quorvel {

namespace {

// A missing resource gives nothing without a log line, because a location-specific name often has
// no file of its own and the caller then tries the plain one. A resource that exists but cannot be
// parsed is logged.
template <class Record>
std::optional<Record> ParseBuiltInData(std::string_view name) {
  const auto text = Engine::Resources::LoadText(name);
  if (!text) return std::nullopt;
  auto record = Engine::FromJson<Record>(*text);
  if (!record) Common::LogErrorFormat("The built-in data \"{}\" cannot be read", name);
  return record;
}

// The stored copy's text; nothing when it is missing, unreadable or empty.
std::optional<std::string> StoredDataText(const std::string& name) {
  if (!DataFileStore::Exists(name)) return std::nullopt;
  auto stored = DataFileStore::Load(name);
  if (!stored.ok() || stored.text.empty()) return std::nullopt;
  // The text is a member of the result, so it would be copied without the explicit move.
  return std::move(stored.text);
}

}  // namespace

void GameManager::LoadGameDataVersion() {
  const std::string storedName =
      std::string(GameDataFilePath::GAME_CONFIG_VERSION_PATH) + DATA_EXTENSION;
  // Starts from the built-in data and switches only when a readable stored version proves newer,
  // so each early return below leaves built-in data selected.
  m_isNewerConfigInAPK = true;
  m_gameDataVersion =
      ParseBuiltInData<GameConfigVersion>(GameDataFilePath::GAME_CONFIG_VERSION_PATH);
  if (!DataFileStore::Exists(storedName)) return;

  const auto stored = DataFileStore::Load(storedName);
  const auto storedVersion = Engine::FromJson<GameConfigVersion>(stored.ok() ? stored.text : "");
  if (!storedVersion) {
    Common::LogWarning("The stored data version cannot be read; the server is not asked this run");
    // Drops the built-in version too, so GameDataVersion() answers none, while the data files
    // still come from the built-in set.
    m_gameDataVersion.reset();
    return;
  }
  // A tie goes to the built-in data: with built-in 12, stored 12 is ignored and stored 13 is used.
  // Without a built-in version, any readable stored one wins.
  if (m_gameDataVersion && m_gameDataVersion->Version >= storedVersion->Version) return;
  m_isNewerConfigInAPK = false;
  m_gameDataVersion = storedVersion;
}

// For a player located in VN the order is stored "ListSongServers_VN.json" (only if the stored
// version is newer), built-in "ListSongServers_VN", then built-in "ListSongServers". A stored copy
// under the plain name is not tried when there is a suffix. The body lives here, so only code in
// this source file can instantiate it for a new record type.
template <class Record>
std::optional<Record> GameManager::LoadLocationData(std::string_view baseName) {
  const std::string location = GetFileNameSpecificLocation(std::string(baseName));
  if (!m_isNewerConfigInAPK) {
    if (auto text = StoredDataText(location + DATA_EXTENSION)) {
      if (auto record = Engine::FromJson<Record>(*text)) return record;
      Common::LogWarningFormat("The stored data \"{}\" cannot be read; the built-in one is used",
                               location);
    }
  }
  // Without a suffix both names are the same, and the last line reads it once.
  if (location != baseName) {
    if (auto record = ParseBuiltInData<Record>(location)) return record;
  }
  return ParseBuiltInData<Record>(baseName);
}

void GameManager::LoadListSongServers() {
  auto catalog = LoadLocationData<ListSongServersConfig>(GameDataFilePath::LIST_SONG_SERVERS_PATH);
  // On failure the catalog in memory is left as it was.
  if (!catalog) {
    Common::LogError("No song catalog can be read: the built-in ListSongServers is missing");
    return;
  }
  ListSong = std::move(*catalog);
  m_isListSongLoaded = true;
  // A freshly read catalog carries its own theme for the first song, so the remote override has to
  // be applied again.
  ApplyFirstSongTheme();
}

void GameManager::LoadListsGunData() {
  auto guns = LoadLocationData<ListGunDataModel>(GameDataFilePath::GUN_DATA_FILE_PATH);
  if (!guns) {
    Common::LogError("No gun list can be read: the built-in ListGunData is missing");
    return;
  }
  listGunData = std::move(*guns);
}

void GameManager::ApplyFirstSongTheme() {
  // Needs both the remote values and the catalog. Each of the two loaders calls this, so the
  // override lands whichever arrives last.
  if (!m_remoteConfigData || !m_isListSongLoaded) return;
  const int theme = m_remoteConfigData->FirstSongThemeID;
  // -1 means no override, and the entry is left as it is.
  if (theme == -1) return;
  const int firstSong = QVGameConfig::Instance()->FirstSongID;
  auto& songs = ListSong.ListSong;
  auto it = std::find_if(songs.begin(), songs.end(),
                         [&](const SongDataModel& s) { return s.ID == firstSong; });
  if (it != songs.end()) it->ThemesID = theme;
}

// Searches from the front, so the first of two entries with the same id wins. The result is a
// copy: changing it does not change the catalog.
std::optional<SongDataModel> GameManager::GetSongData(int songID) const {
  const auto& songs = ListSong.ListSong;
  auto it = std::find_if(songs.begin(), songs.end(),
                         [&](const SongDataModel& s) { return s.ID == songID; });
  if (it == songs.end()) return std::nullopt;
  return *it;
}

std::vector<SongDataModel> GameManager::GetListSong(const std::vector<int>& listIDs) const {
  std::vector<SongDataModel> found;
  for (const int id : listIDs) {
    // An id given twice yields its entry twice. Each id costs a search through the catalog.
    if (auto song = GetSongData(id)) found.push_back(std::move(*song));
  }
  return found;
}

std::vector<SongDataModel> GameManager::GetListSong(SongTag tag) const {
  std::vector<SongDataModel> found;
  std::copy_if(ListSong.ListSong.begin(), ListSong.ListSong.end(), std::back_inserter(found),
               [&](const SongDataModel& s) {
                 return std::find(s.Tags.begin(), s.Tags.end(), tag) != s.Tags.end();
               });
  return found;
}

// Cuts at each underscore and keeps the pieces ParseTag accepts. "Hot_New_xyz_5" yields 3, 4,
// nothing for "xyz", and 5. Repeated tags are kept, and an empty text gives an empty list. A tag
// name containing an underscore could not be matched here.
std::vector<SongTag> GameManager::ParseStringToListTag(std::string_view listString) {
  std::vector<SongTag> tags;
  while (true) {
    const auto cut = listString.find('_');
    if (auto tag = CatalogNames::ParseTag(listString.substr(0, cut))) tags.push_back(*tag);
    // With no underscore left, the piece just handled was the whole remainder, so the list is
    // complete.
    if (cut == std::string_view::npos) return tags;
    listString.remove_prefix(cut + 1);
  }
}

std::vector<SongDataModel> GameManager::GetRandomSongResult(int count) const {
  const auto& songs = ListSong.ListSong;
  // Negative counts become 0 before the cast; as an unsigned number, -1 would be huge and would
  // select the whole catalog. With 4 songs, a count of 10 gives 4.
  const auto n =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0, songs.size());
  return {songs.begin(), songs.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::optional<SongDataModel> GameManager::GetSongNextSong() const {
  const auto& songs = ListSong.ListSong;
  // Matched by id because CurrentSong is a copy, not a position in the list. The search does not
  // wrap round to the first song.
  auto it = std::find_if(songs.begin(), songs.end(),
                         [&](const SongDataModel& s) { return s.ID == CurrentSong.ID; });
  if (it == songs.end() || std::next(it) == songs.end()) return std::nullopt;
  return *std::next(it);
}

void GameManager::ListenLastSong() {
  const int id = Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::LAST_SONG_ID,
                                             QVGameConfig::Instance()->FirstSongID);
  SoundManager* sound = SoundManager::Instance();
  // Checked before loading, so returning to a menu does not restart music that is already running.
  if (sound->IsPlayingSong(id)) return;
  const auto song = GetSongData(id);
  if (!song) return;
  sound->LoadSongListening(*song, nullptr, true);
  sound->PlaySongListen();
}

}  // namespace Quorvel
