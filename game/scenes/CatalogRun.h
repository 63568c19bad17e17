#pragma once
// Starts the game manager headless and reports the song catalog in force, one line per song:
// "ID IsLocal Name". Used by `tarvona --headless --catalog` and by tests.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace Quorvel {

struct CatalogRunReport {
  std::vector<std::string> songs;  // "100022 true First Steps"
  bool serverCheckEnded = false;   // the data-version check (and any song-list download) ended
};

// With a storage address, it replaces the remote URLStorages for the run, and the server's
// data version is checked (and a newer song list downloaded) before the catalog is read.
// Needs no runtime: it creates one for the run and tears it down afterwards.
CatalogRunReport RunCatalog(const std::string& storageUrl = {}, float frameTime = 1.0f / 60.0f);

// Makes `storageUrl` the only storage address of the remote values in force (the
// --storage-url flag); call it before GameManager::Initialize so the data-version check and
// every download use it. Needs a runtime.
void ReplaceStorageAddress(const std::string& storageUrl);

// A progress callback for downloads that writes "download N%" each time the whole percentage
// rises, for the headless game.
std::function<void(float)> DownloadProgressPrinter(std::ostream& out);

}  // namespace Quorvel
