#pragma once
// Downloads song files from the storage server into the persistent data folder. Callbacks run
// on the main thread; `downloadFailed` runs at most once per download, after the last address
// tried, and never together with `downloadSuccess`.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel {

class IStorageController {
 public:
  using Action = std::function<void()>;
  // Receives the share downloaded so far, 0 to 1.
  using ProgressAction = std::function<void(float)>;

  virtual ~IStorageController() = default;

  // Base addresses in order of preference.
  virtual void SetUp(std::vector<std::string> urls) = 0;
  // `fileName` is relative to the storage root; the file is written to `fileDestination`.
  virtual void DownloadFile(std::string fileName, std::filesystem::path fileDestination,
                            bool isEncryption, Action downloadSuccess, Action downloadFailed,
                            ProgressAction downloadProgress, bool isUseURLBackup, int indexURL) = 0;
  // Replaces the destination only once the whole file is safely written.
  [[nodiscard]] virtual bool SaveFile(const std::filesystem::path& fileDestination,
                                      std::string_view data, bool isEncryption) = 0;
  // Acted on at the running download's next progress report.
  virtual void CancelDownloadFile() = 0;
};

}  // namespace Quorvel
