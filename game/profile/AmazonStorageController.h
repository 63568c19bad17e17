#pragma once
// Downloads a file over HTTP from the first of an ordered list of base addresses, moving on to
// the next address when one cannot be reached (when backups are allowed), and writes it into
// the persistent data folder. The body is held in memory until it is complete; only then is it
// written beside the destination and renamed over it, so a download that is cut short or
// cancelled leaves nothing under the destination's name. Main thread only; needs a runtime, on
// whose HTTP client the requests run.

#include <memory>

#include "engine/core/Component.h"
#include "engine/net/HttpTypes.h"
#include "game/profile/IStorageController.h"

namespace Quorvel {

class AmazonStorageController : public Engine::Component, public IStorageController {
 public:
  void SetUp(std::vector<std::string> urls) override;
  void DownloadFile(std::string fileName, std::filesystem::path fileDestination, bool isEncryption,
                    Action downloadSuccess, Action downloadFailed, ProgressAction downloadProgress,
                    bool isUseURLBackup, int indexURL) override;
  bool SaveFile(const std::filesystem::path& fileDestination, std::string_view data,
                bool isEncryption) override;
  void CancelDownloadFile() override;

  const std::vector<std::string>& Urls() const { return m_urls; }

 private:
  struct Download;

  void OnProgress(Download& download, const Engine::HttpProgress& progress);
  void OnEnd(const std::shared_ptr<Download>& download, const Engine::HttpResponse& response);
  static void Fail(Download& download, const std::string& reason);

  std::vector<std::string> m_urls;
  int m_countURL = 0;
  bool isCancelDownload = false;
};

}  // namespace Quorvel
