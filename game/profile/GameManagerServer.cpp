// The game manager's check of the storage server: its data version, and a newer song list.

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/core/Common.h"
#include "game/frontend/QVGameConfig.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"

namespace Quorvel {

template <class OnBody>
void GameManager::AskServer(const std::string& url, OnBody onBody) {
  ++m_serverRequests;
  Engine::Ref<GameManager> self(this);
  Engine::HttpClient::Install(Engine::Runtime::Current())
      .Get(url, [self, url, onBody](const Engine::HttpResponse& response) {
        GameManager* manager = self.Get();
        if (manager == nullptr) return;
        --manager->m_serverRequests;
        if (response.result != Engine::HttpResult::Success) {
          const bool answered = response.failure == Engine::HttpFailure::None;
          Common::LogWarningFormat(
              "The storage server gave no data for {}: {}", url,
              answered ? "HTTP " + std::to_string(response.status) : response.error);
          return;
        }
        onBody(response.body);
      });
}

void GameManager::DownloadGameDataVersion() {
  if (m_urlStorage.empty() || !m_gameDataVersion) return;
  const std::string url =
      m_urlStorage + "/" + GameDataFilePath::GAME_CONFIG_VERSION_PATH + DATA_EXTENSION;
  AskServer(url, [this](const std::string& body) {
    const auto serverVersion = Engine::FromJson<GameConfigVersion>(body);
    if (!serverVersion || !m_gameDataVersion) return;
    if (m_gameDataVersion->Version < serverVersion->Version) {
      CheckVersionToDownloadFile(*serverVersion, body);
    }
  });
}

void GameManager::CheckVersionToDownloadFile(const GameConfigVersion& serverVersion,
                                             std::string versionText) {
  if (ListSong.Version < serverVersion.VersionSongServes)
    DownloadSongServers(std::move(versionText));
}

void GameManager::DownloadSongServers(std::string versionText) {
  const std::string name =
      GetFileNameSpecificLocation(GameDataFilePath::LIST_SONG_SERVERS_PATH) + DATA_EXTENSION;
  AskServer(m_urlStorage + "/" + name,
            [this, name, versionText = std::move(versionText)](const std::string& body) {
              auto catalog = Engine::FromJson<ListSongServersConfig>(body);
              if (!catalog) {
                Common::LogWarningFormat("The downloaded song list {} cannot be read", name);
                return;
              }
              // The version is stored only once the song list has arrived (and, when it can be
              // used, has been stored), so a list that failed to arrive is asked for again at the
              // next start; a list that needs a newer build is not asked for again until the
              // version rises.
              const std::string versionName =
                  std::string(GameDataFilePath::GAME_CONFIG_VERSION_PATH) + DATA_EXTENSION;
              if (QVGameConfig::Instance()->APKVersionConfig < catalog->MinVersionSupport) {
                Common::LogWarningFormat("The downloaded song list {} needs a newer build", name);
                (void)DataFileStore::Save(versionName, versionText);
                return;
              }
              if (DataFileStore::Save(name, body))
                (void)DataFileStore::Save(versionName, versionText);
              ListSong = std::move(*catalog);
              m_isListSongLoaded = true;
              ApplyFirstSongTheme();
            });
}

}  // namespace Quorvel
