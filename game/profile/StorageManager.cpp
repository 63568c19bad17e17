/*
 * Checks requests for song files and passes them on to one download controller, which is added to
 * the same object when the first addresses arrive. Until then the controller reference is empty: a
 * download fails at once through its callback, and a cancel does nothing. A song's name passes two
 * checks, the stem in MusicFileName and the whole relative path in DownloadFile.
 */
#include "game/profile/StorageManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "game/core/Common.h"
#include "game/profile/AmazonStorageController.h"
#include "game/profile/GameDataFilePath.h"

namespace Quorvel {

void StorageManager::Initialize(std::vector<std::string> urls) {
  if (m_isInit) return;
  m_isInit = true;
  m_storageController = gameObject().AddComponent<AmazonStorageController>();
  m_storageController->SetUp(std::move(urls));
}

void StorageManager::SetupURLBackup(std::vector<std::string> urls) {
  // Passes a copy because the list is needed again below. On later calls Initialize returns early,
  // so the SetUp below is what replaces the addresses.
  Initialize(urls);
  if (IStorageController* controller = StorageController()) controller->SetUp(std::move(urls));
}

void StorageManager::DownloadFile(const std::string& fileName, bool isEncryption,
                                  Action downloadSuccess, Action downloadFailed,
                                  ProgressAction downloadProgress, bool isUseURLBackup) {
  // Holds downloadFailed by reference, so it must not be called after the std::move at the end of
  // the method.
  auto fail = [&](std::string_view reason) {
    Common::LogErrorFormat("The download of \"{}\" is refused: {}", fileName, reason);
    if (downloadFailed) downloadFailed();
  };
  IStorageController* controller = StorageController();
  if (controller == nullptr) {
    fail("no storage address has been set up (call SetupURLBackup first)");
    return;
  }
  const auto destination = Engine::DataFolder::File(fileName);
  // An empty destination means the name was refused; a backslash is refused here whatever path
  // came back.
  if (destination.empty() || fileName.find('\\') != std::string::npos) {
    fail("the name would leave the data folder");
    return;
  }
  controller->DownloadFile(fileName, destination, isEncryption, std::move(downloadSuccess),
                           std::move(downloadFailed), std::move(downloadProgress), isUseURLBackup,
                           0);
}

void StorageManager::CancelDownloadFile() {
  if (IStorageController* controller = StorageController()) controller->CancelDownloadFile();
}

std::optional<std::string> StorageManager::MusicFileName(std::string_view stem,
                                                         std::string_view extension) {
  if (stem.empty() || stem == "." || stem == ".." ||
      stem.find_first_of("/\\") != std::string_view::npos) {
    Common::LogErrorFormat("The song file stem \"{}\" is refused: it must name one file", stem);
    return std::nullopt;
  }
  // The extension is added unchecked and must bring its own dot.
  return std::string(GameDataFilePath::MUSIC_PATH) + "/" + std::string(stem) +
         std::string(extension);
}

IStorageController* StorageManager::StorageController() const { return m_storageController.Get(); }

}  // namespace Quorvel
