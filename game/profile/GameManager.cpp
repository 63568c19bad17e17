/*
 * Starts the game's configuration and runs its per-frame and per-scene work. Initialize loads the
 * remote values first, then the data version and then the catalog, because each step reads what
 * the earlier ones set. Every set of remote values applied goes through UpdateNewRemoteconfig,
 * which passes it on to the services and refreshes the location lists. Playing a song records it
 * in CurrentSong before the scene change, and the back-key stack is emptied whenever a scene has
 * loaded.
 */
#include "game/profile/GameManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/audio/SoundManager.h"
#include "game/core/Common.h"
#include "game/core/ListExtension.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/profile/StorageManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/TrackingManager.h"

namespace Quorvel {

namespace {

std::optional<RemoteConfigDataModel> ParseRemoteConfig(const std::string& text) {
  // Parsing without exceptions marks bad syntax as discarded; the catch below is for valid JSON
  // whose fields have the wrong type. Either way the caller gets nothing and can try its next
  // source.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  try {
    return json.get<RemoteConfigDataModel>();
  } catch (const nlohmann::json::exception& e) {
    Common::LogWarningFormat("Remote values cannot be read: {}", e.what());
    return std::nullopt;
  }
}

}  // namespace

void GameManager::Initialize() {
  if (m_isInit) return;
  m_isInit = true;
  // Must come before the catalog: the file name chosen for it depends on SongIndex, the country
  // and region switches and LocalizeSupport.
  LoadLocalRemoteConfig(true);
  // Decides whether stored or built-in data is used, so it also precedes the catalog load.
  LoadGameDataVersion();
  LoadListSongServers();
  DownloadGameDataVersion();
  GetCurrentVibrationSetting();
  Engine::Runtime::Current().Scenes().sceneLoaded.Add(this, &GameManager::OnSceneLoaded);
  // Leaves the gun list to the first Update, which keeps its loading out of this call.
  m_isGunListPending = true;
}

void GameManager::Update() {
  if (m_isGunListPending) {
    m_isGunListPending = false;
    LoadListsGunData();
  }
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) ExcuteButtonBackAction();
}

void GameManager::OnDestroy() {
  // The runtime may already be gone at shutdown, and asking for the current one is only valid
  // while it exists.
  if (Engine::Runtime::Exists()) {
    Engine::Runtime::Current().Scenes().sceneLoaded.Remove(this, &GameManager::OnSceneLoaded);
  }
}

// An action left from the previous scene would otherwise answer the back key in the new one.
void GameManager::OnSceneLoaded(Engine::Scene&) { ClearButtonBackAction(); }

RemoteConfigDataModel& GameManager::RemoteConfigData() {
  if (!m_remoteConfigData) LoadLocalRemoteConfig(true);
  // When neither the stored nor the built-in values can be read, default values are put in place
  // so the reference is valid. They are not handed to the services, and later calls do not try to
  // load again.
  if (!m_remoteConfigData) m_remoteConfigData.emplace();
  return *m_remoteConfigData;
}

void GameManager::LoadLocalRemoteConfig(bool updateCurrentData) {
  if (m_remoteConfigData) return;
  const auto builtIn = Engine::Resources::LoadText(GameDataFilePath::REMOTE_CONFIG_PATH);
  std::optional<RemoteConfigDataModel> record;
  if (DataFileStore::Exists(GameDataFilePath::REMOTE_CONFIG_PATH)) {
    const auto stored = DataFileStore::Load(GameDataFilePath::REMOTE_CONFIG_PATH);
    if (stored.ok()) record = ParseRemoteConfig(stored.text);
  }
  // The built-in copy also steps in when a stored one exists but cannot be read or parsed.
  if (!record && builtIn) record = ParseRemoteConfig(*builtIn);
  if (!record) {
    Common::LogError("The built-in remote values (RemoteConfigData) are missing or unreadable");
    return;
  }
  if (updateCurrentData) {
    UpdateNewRemoteconfig(std::move(*record));
  } else {
    m_remoteConfigData = std::move(*record);
  }
}

void GameManager::UpdateNewRemoteconfig(RemoteConfigDataModel newRemoteData) {
  // Set before the services are called: one that asks for RemoteConfigData() during its setup gets
  // these values instead of starting another load.
  m_remoteConfigData = std::move(newRemoteData);
  const RemoteConfigDataModel& remote = *m_remoteConfigData;
  AdsManager::Instance()->SetupConfig(remote);
  FirebaseManager::Instance()->SetCurrentScreen(remote.ABSegment);
  m_hapticPulse = {remote.CustomDuration, remote.CustomAmplitude};

  const auto urls = Engine::FromJson<ListStringData>(remote.URLStorages);
  // An unreadable or empty address list leaves the previous storage address in use.
  // LocalizeSupport below differs: when unreadable it becomes empty, so no country or region
  // matches.
  if (urls && !urls->ListString.empty()) {
    m_urlStorage = urls->ListString.front();
    StorageManager::Instance()->SetupURLBackup(urls->ListString);
  }
  m_localizeSupport =
      Engine::FromJson<LocalizeSupport>(remote.LocalizeSupport).value_or(LocalizeSupport{});
  // Does nothing during Initialize, as the catalog is not loaded yet; LoadListSongServers calls it
  // again. For values that arrive later, this is the call that takes effect.
  ApplyFirstSongTheme();
}

void GameManager::PlaySong(const SongDataModel& songData, const std::string& songPlayType) {
  // Copied first because the loading callback takes the song from CurrentSong, not from the
  // argument.
  CurrentSong = songData;
  // The loading scene opens the song's audio and chart before the main game starts.
  QVSceneManager::Instance()->LoadScene(
      static_cast<int>(SceneID::MainGame),
      [] { SoundManager::Instance()->LoadSong(GameManager::Instance()->CurrentSong, nullptr); },
      true);
  TrackingManager::Instance()->LogSongStart(CurrentSong, songPlayType);
  // ListenLastSong reads this id to choose the menu music.
  Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::LAST_SONG_ID, CurrentSong.ID);
}

void GameManager::PlaySong(int id, const std::string& songPlayType) {
  if (auto song = GetSongData(id)) PlaySong(*song, songPlayType);
}

void GameManager::ReloadGame() {
  QVSceneManager::Instance()->LoadScene(static_cast<int>(SceneID::MenuHome), nullptr, true);
}

bool GameManager::IsConnectionOnline() const {
  return Engine::Network::Reachability() != Engine::NetworkReachability::NotReachable;
}

void GameManager::AddButtonBackAction(BackAction action, const void* tag) {
  ListExtension::Push(m_executionQueue, TaggedAction{std::move(action), tag});
}

void GameManager::RemoveButtonBackAction(const void* tag) {
  if (m_executionQueue.empty()) return;
  // An action added without a tag can only be removed from the top, since a null tag here means
  // just that.
  if (tag == nullptr) {
    ListExtension::Pop(m_executionQueue);
    return;
  }
  // Tags are compared as addresses and never dereferenced. One entry at most is removed; another
  // action with the same tag stays.
  auto it = std::find_if(m_executionQueue.begin(), m_executionQueue.end(),
                         [&](const TaggedAction& a) { return a.tag == tag; });
  if (it != m_executionQueue.end()) m_executionQueue.erase(it);
}

void GameManager::ExcuteButtonBackAction() {
  if (m_executionQueue.empty()) return;
  // Taken off the stack before it runs, so the action may itself add, remove or clear entries. It
  // therefore need not remove itself.
  TaggedAction top = ListExtension::Pop(m_executionQueue);
  if (top.action) top.action();
}

void GameManager::ClearButtonBackAction() { m_executionQueue.clear(); }

void GameManager::GetCurrentVibrationSetting() {
  // Any stored value other than 1 counts as off.
  m_isVibration = Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::VIBRATION_STATUS, 1) == 1;
}

// Flips the switch, stores it at once and returns the new state.
bool GameManager::ChangeViabrtionSetting() {
  m_isVibration = !m_isVibration;
  Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::VIBRATION_STATUS, m_isVibration ? 1 : 0);
  return m_isVibration;
}

void GameManager::OnTriggerVibration() {
  if (m_isVibration) Engine::Haptics::Play(m_hapticPulse);
}

}  // namespace Quorvel
