/*
 * Fetches a file and stores it, trying the storage addresses in order. DownloadFile puts the whole
 * job into a shared Download record that the HTTP callbacks carry; OnProgress reports the share
 * received and acts on a cancel, while OnEnd saves the body or calls DownloadFile again with the
 * next index. Refusals and final errors go through Fail, which runs the failed action. SetUp has
 * to come first, since a download needs an address.
 */
#include "game/profile/AmazonStorageController.h"

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/core/Common.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/StorageAddress.h"
#include "game/services/TrackingEventName.h"
#include "game/services/TrackingManager.h"

namespace Quorvel {

// One attempt at one address. It holds all that the next attempt needs, so a retry builds a new
// record from it.
struct AmazonStorageController::Download {
  std::string fileName;
  std::filesystem::path destination;
  bool isEncryption = false;
  Action success;
  Action failed;
  ProgressAction progress;
  bool isUseURLBackup = false;
  int indexURL = 0;
  std::string base;  // the address in use, m_urls[indexURL] when the request was sent
  // The worker owns the request while it runs; a weak handle keeps the callbacks, which own
  // this record, from owning themselves.
  std::weak_ptr<Engine::HttpRequest> request;
};

void AmazonStorageController::SetUp(std::vector<std::string> urls) {
  // Replaces the whole list. A request already sent keeps its own copy of the address, but its
  // retry reads the new list.
  m_urls = std::move(urls);
  m_countURL = static_cast<int>(m_urls.size());
}

void AmazonStorageController::DownloadFile(std::string fileName,
                                           std::filesystem::path fileDestination, bool isEncryption,
                                           Action downloadSuccess, Action downloadFailed,
                                           ProgressAction downloadProgress, bool isUseURLBackup,
                                           int indexURL) {
  auto download = std::make_shared<Download>(Download{std::move(fileName),
                                                      std::move(fileDestination),
                                                      isEncryption,
                                                      std::move(downloadSuccess),
                                                      std::move(downloadFailed),
                                                      std::move(downloadProgress),
                                                      isUseURLBackup,
                                                      indexURL,
                                                      {},
                                                      {}});
  // Without a network no backup is tried either, and the failed action runs before this call
  // returns.
  if (Engine::Network::Reachability() == Engine::NetworkReachability::NotReachable) {
    TrackingManager::Instance()->LogEvent(TrackingEventName::DOWNLOAD_FILE_NO_NETWORK);
    Fail(*download, "the device has no network");
    return;
  }
  // Also catches an empty list, where index 0 is already out of range.
  if (indexURL < 0 || indexURL >= m_countURL) {
    Fail(*download, "no storage address is set up");
    return;
  }
  download->base = m_urls[static_cast<std::size_t>(indexURL)];
  if (indexURL > 0) {
    TrackingManager::Instance()->LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_START,
                                          download->base);
  }
  // A cancel left from earlier would otherwise abort this download at its first progress report.
  isCancelDownload = false;

  // The callbacks may outlive the component, so they look it up at each call and do nothing once
  // it is gone.
  Engine::Ref<AmazonStorageController> self(this);
  auto& http = Engine::HttpClient::Install(Engine::Runtime::Current());
  download->request = http.Get(
      StorageAddress::FileUrl(download->base, download->fileName),
      [self, download](const Engine::HttpResponse& response) {
        if (AmazonStorageController* live = self.Get()) live->OnEnd(download, response);
      },
      [self, download](const Engine::HttpProgress& progress) {
        if (AmazonStorageController* live = self.Get()) live->OnProgress(*download, progress);
      });
}

void AmazonStorageController::OnProgress(Download& download, const Engine::HttpProgress& progress) {
  if (download.progress) {
    // A total of 0 gives a share of 0 and no division; 512 of 2048 bytes gives 0.25.
    const float share = progress.total == 0 ? 0.0f
                                            : static_cast<float>(progress.received) /
                                                  static_cast<float>(progress.total);
    download.progress(share);
  }
  if (!isCancelDownload) return;
  // Lowered at once, so that one cancel stops one request.
  isCancelDownload = false;
  if (auto request = download.request.lock()) request->Abort();
  PostEvent(QVEventID::DownloadSongFailed);
  TrackingManager::Instance()->LogEvent(TrackingEventName::DOWNLOAD_FILE_CANCEL, download.fileName);
}

void AmazonStorageController::OnEnd(const std::shared_ptr<Download>& download,
                                    const Engine::HttpResponse& response) {
  const std::string& base = download->base;
  switch (response.result) {
    case Engine::HttpResult::Success:
      // The file is stored before the success action runs, so that action can already open it.
      if (!SaveFile(download->destination, response.body, download->isEncryption)) {
        Fail(*download, "it cannot be written to " + download->destination.string());
        return;
      }
      if (download->success) download->success();
      if (download->indexURL >= 1) {
        TrackingManager::Instance()->LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_SUCCESS,
                                              base);
      }
      return;
    case Engine::HttpResult::ConnectionError: {
      // Only these two failures move on to a backup; other connection errors end the download.
      // With three addresses, indices 0 and 1 can move on and 2 cannot.
      const bool unreachable = response.failure == Engine::HttpFailure::NoAnswer ||
                               response.failure == Engine::HttpFailure::ConnectTimeout;
      if (unreachable && download->isUseURLBackup && download->indexURL < m_countURL - 1) {
        Common::LogWarningFormat("{} cannot be reached ({}); trying the next storage address", base,
                                 response.error);
        // The actions are handed to the new attempt and not called here, so the caller hears only
        // the final outcome.
        DownloadFile(download->fileName, download->destination, download->isEncryption,
                     download->success, download->failed, download->progress, true,
                     download->indexURL + 1);
        return;
      }
      break;
    }
    default:
      break;
  }
  // Without a transport failure the server did answer, so its status is logged in place of the
  // error text.
  const bool answered = response.failure == Engine::HttpFailure::None;
  Fail(*download,
       base + ": " + (answered ? "HTTP " + std::to_string(response.status) : response.error));
}

void AmazonStorageController::Fail(Download& download, const std::string& reason) {
  Common::LogWarningFormat("The download of {} failed: {}", download.fileName, reason);
  if (download.failed) download.failed();
}

bool AmazonStorageController::SaveFile(const std::filesystem::path& fileDestination,
                                       std::string_view data, bool isEncryption) {
  if (!isEncryption) return Engine::AtomicFile::Write(fileDestination, data);
  // The store is given a name relative to the data folder, so the destination should lie beneath
  // it: a.bin in its songs folder becomes songs/a.bin. The name is worked out from the path text
  // alone, without touching the disk.
  const auto name = fileDestination.lexically_relative(Engine::DataFolder::Path());
  return DataFileStore::Save(name.generic_string(), data);
}

// Takes effect only when a running download next reports progress.
void AmazonStorageController::CancelDownloadFile() { isCancelDownload = true; }

}  // namespace Quorvel
