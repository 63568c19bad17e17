/*
 * Runs the game manager in a runtime of its own and turns its song list into text lines. The
 * storage address must be replaced before Initialize, and the songs are read after the server
 * check ends or its wait runs out.
 */
#include "game/scenes/CatalogRun.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/storage/JsonRecord.h"
#include "game/profile/GameDataRecords.h"
#include "game/profile/GameManager.h"
#include "game/scenes/StepUntil.h"

namespace Quorvel {

namespace {

// Long enough for the HTTP client's connect and idle time-outs to end a silent server.
constexpr auto kCatalogServerWait = std::chrono::seconds(30);

std::string CatalogLine(const SongDataModel& song) {
  return std::to_string(song.ID) + (song.IsLocal ? " true " : " false ") + song.Name;
}

}  // namespace

CatalogRunReport RunCatalog(const std::string& storageUrl, float frameTime) {
  CatalogRunReport report;
  // Created before the game manager is asked for, as that needs a runtime.
  Engine::Runtime runtime;
  GameManager* manager = GameManager::Instance();
  if (!storageUrl.empty()) ReplaceStorageAddress(storageUrl);
  manager->Initialize();
  if (!storageUrl.empty()) {
    report.serverCheckEnded = StepUntil(
        runtime, frameTime, [manager] { return !manager->IsCheckingServer(); }, kCatalogServerWait);
  }
  for (const SongDataModel& song : manager->GetAllSong()) report.songs.push_back(CatalogLine(song));
  return report;
}

void ReplaceStorageAddress(const std::string& storageUrl) {
  GameManager* manager = GameManager::Instance();
  // Works on a copy, so the other remote values stay as they are.
  RemoteConfigDataModel remote = manager->RemoteConfigData();
  remote.URLStorages = Engine::ToJson(ListStringData{{storageUrl}});
  manager->UpdateNewRemoteconfig(std::move(remote));
}

std::function<void(float)> DownloadProgressPrinter(std::ostream& out) {
  // Copies of the callback share this value. Starting at -1 lets 0% print; after 0.5 prints 50,
  // 0.505 prints nothing. `out` must outlive the callback.
  auto printed = std::make_shared<int>(-1);
  return [&out, printed](float share) {
    const int percent = static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 100.0f);
    if (percent <= *printed) return;
    *printed = percent;
    out << "download " << percent << "%\n";
  };
}

}  // namespace Quorvel
