#pragma once
// The front of song-file downloads from the storage server. The sound manager fetches a song
// that is not built in like this:
//
//   auto name = StorageManager::MusicFileName(song.SongNameDownload, ".ogg");  // "Music/x.ogg"
//   if (!name) { ...the stem is refused...; }
//   StorageManager::Instance()->DownloadFile(*name, false, onSuccess, onFailed,
//                                            [](float share) { ... }, true);
//
// The file lands at the same relative path in the persistent data folder (DataFolder::File),
// complete or not at all. Callbacks run on the main thread in a later frame (never inside
// DownloadFile, except the immediate failures: no address set up, no network, refused name);
// exactly one of success and failure runs per download. Base addresses come from the remote
// value URLStorages through SetupURLBackup. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/SingletonMono.h"
#include "game/profile/IStorageController.h"

namespace Quorvel {

class AmazonStorageController;

class StorageManager : public SingletonMono<StorageManager> {
 public:
  using Action = IStorageController::Action;
  using ProgressAction = IStorageController::ProgressAction;

  // Once: adds the download controller to this object and gives it the addresses.
  void Initialize(std::vector<std::string> urls);
  // Initialises on the first call; every call replaces the addresses, in order of preference.
  void SetupURLBackup(std::vector<std::string> urls);

  // `fileName` is a path relative to the storage root and to the data folder. A name that would
  // leave the data folder is refused with a log line and the failure callback. `downloadProgress`
  // may be empty; `isUseURLBackup` lets a download move on to the next address when one cannot
  // be reached (an HTTP error status still fails at once).
  void DownloadFile(const std::string& fileName, bool isEncryption, Action downloadSuccess,
                    Action downloadFailed, ProgressAction downloadProgress, bool isUseURLBackup);
  // Cancels the running download at its next progress report: it fails, and DownloadSongFailed
  // is posted on the event bus.
  void CancelDownloadFile();

  // "Music/" + stem + extension, or nothing for a stem that is empty, holds a path separator or
  // is "." or "..": a downloaded catalog's stem must name one file inside the music folder.
  static std::optional<std::string> MusicFileName(std::string_view stem,
                                                  std::string_view extension);

  IStorageController* StorageController() const;

 private:
  bool m_isInit = false;
  Engine::Ref<AmazonStorageController> m_storageController;
};

}  // namespace Quorvel
