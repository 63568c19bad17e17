#pragma once
// The game's configuration while it runs: the remote values, the song catalog and the gun list
// (built in, or newer copies kept by the save serialiser), the data version checked against the
// storage server, location-specific data files, the song being played, the vibration switch and
// the back-key stack. A persistent singleton; main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Haptics.h"
#include "game/core/SingletonMono.h"
#include "game/profile/GameDataRecords.h"
#include "game/profile/GunDataModel.h"
#include "game/profile/RemoteConfigDataModel.h"
#include "game/profile/SongDataModel.h"

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel {

class GameManager : public SingletonMono<GameManager> {
 public:
  using BackAction = std::function<void()>;

  static constexpr const char* DATA_EXTENSION = ".json";
  // Device language name -> country code, used only to match LocalizeSupport's entries.
  static const std::map<std::string, std::string, std::less<>> COUTRY_CODES;

  // Once, before the profile: remote values, data version, catalog, the server's data version
  // (answered in a later frame), the vibration setting. The gun list follows on the next frame.
  void Initialize();

  // The current remote values; the local ones are loaded and applied on first use.
  RemoteConfigDataModel& RemoteConfigData();
  // Loads the stored copy "RemoteConfigData" or else the built-in one, unless remote values are
  // already present; applies it when `updateCurrentData`, else only makes it current.
  void LoadLocalRemoteConfig(bool updateCurrentData);
  // Makes the values current and hands them to advertising, analytics, haptics, the storage
  // addresses (URLStorages) and the location lists (LocalizeSupport).
  void UpdateNewRemoteconfig(RemoteConfigDataModel newRemoteData);

  // The catalog.
  ListSongServersConfig ListSong;
  SongDataModel CurrentSong;  // the song last started with PlaySong
  ListGunDataModel listGunData;

  std::optional<SongDataModel> GetSongData(int songID) const;
  const std::vector<SongDataModel>& GetAllSong() const { return ListSong.ListSong; }
  // Entries for the ids, in the order given; ids without an entry are skipped.
  std::vector<SongDataModel> GetListSong(const std::vector<int>& listIDs) const;
  // Entries carrying the tag, in catalog order.
  std::vector<SongDataModel> GetListSong(SongTag tag) const;
  // "Hot_New_xyz_5" -> Hot, New, EDM: pieces that name no tag are skipped.
  static std::vector<SongTag> ParseStringToListTag(std::string_view listString);
  // The first `count` songs in catalog order (the whole catalog when it has fewer).
  std::vector<SongDataModel> GetRandomSongResult(int count) const;
  // The entry after CurrentSong; nothing when it is the last or not in the catalog.
  std::optional<SongDataModel> GetSongNextSong() const;
  // Menu music: plays the song last started ("last_song_id", else the first song) unless it is
  // playing already or is not in the catalog.
  void ListenLastSong();

  // Records the song and loads the main game through the loading scene; `songPlayType` is the
  // analytics play type ("home", "result", ...). An id missing from the catalog does nothing.
  void PlaySong(const SongDataModel& songData, const std::string& songPlayType);
  void PlaySong(int id, const std::string& songPlayType);
  // Loads the home scene through the loading scene, after the profile was replaced.
  void ReloadGame();
  bool IsConnectionOnline() const;

  // Back key: a stack whose top is the most recently added action. An action is identified by
  // the tag it was added with; removing without a tag removes the top. The device back key
  // (Escape) runs the top action once per press, and every scene load empties the stack.
  void AddButtonBackAction(BackAction action, const void* tag = nullptr);
  void RemoveButtonBackAction(const void* tag = nullptr);
  void ExcuteButtonBackAction();
  void ClearButtonBackAction();
  std::size_t CountButtonBackAction() const { return m_executionQueue.size(); }

  // Vibration, stored in "vibration_status" (1 on, the default; 0 off).
  bool IsVibration() const { return m_isVibration; }
  void GetCurrentVibrationSetting();
  bool ChangeViabrtionSetting();
  // One pulse of CustomDuration ms at CustomAmplitude, when vibration is on.
  void OnTriggerVibration();

  // `fileName` with the suffix of the player's location: "_" + SongIndex when that is set, else
  // "_" + the country or "_" + the region listed in LocalizeSupport, else unchanged.
  std::string GetFileNameSpecificLocation(const std::string& fileName);
  // The upper-case country code of the mobile network, else of the device language.
  std::string GetCurrentSystemLanguage() const;
  // The rule behind it: a network country when there is one, else COUTRY_CODES of the language
  // (a tag such as "cs-CZ"), else "UNKNOW".
  static std::string CountryCodeFor(std::string_view networkCountry, std::string_view languageTag);

  // The data version in use; none when the stored copy could not be read.
  const std::optional<GameConfigVersion>& GameDataVersion() const { return m_gameDataVersion; }
  bool IsNewerConfigInAPK() const { return m_isNewerConfigInAPK; }
  const std::string& UrlStorage() const { return m_urlStorage; }
  // A check of the server's data version or a song-list download is waiting for its answer.
  bool IsCheckingServer() const { return m_serverRequests > 0; }

  void Update() override;
  void OnDestroy() override;

 private:
  struct TaggedAction {
    BackAction action;
    const void* tag;
  };

  void LoadGameDataVersion();
  void LoadListSongServers();
  void LoadListsGunData();
  // The location-specific data file `baseName`: the stored copy when the stored data version
  // is newer than the built-in one, else (or when that cannot be read) the built-in resource,
  // falling back to the plain name.
  template <class Record>
  std::optional<Record> LoadLocationData(std::string_view baseName);
  void ApplyFirstSongTheme();

  // Sends a GET to the storage server; `onBody` gets the body of a successful answer, in a
  // later frame and only while this manager is alive. Counted as pending until it is answered.
  template <class OnBody>
  void AskServer(const std::string& url, OnBody onBody);
  void DownloadGameDataVersion();
  void CheckVersionToDownloadFile(const GameConfigVersion& serverVersion, std::string versionText);
  void DownloadSongServers(std::string versionText);

  void OnSceneLoaded(Engine::Scene& scene);

  std::optional<RemoteConfigDataModel> m_remoteConfigData;
  std::string m_urlStorage;
  LocalizeSupport m_localizeSupport;
  bool m_isNewerConfigInAPK = true;
  std::optional<GameConfigVersion> m_gameDataVersion;
  bool m_isListSongLoaded = false;
  std::vector<TaggedAction> m_executionQueue;
  bool m_isVibration = true;
  Engine::HapticPulse m_hapticPulse;
  bool m_isInit = false;
  bool m_isGunListPending = false;
  int m_serverRequests = 0;
};

}  // namespace Quorvel
