#include "game/profile/GameManager.h"

#include <algorithm>

#include "engine/storage/Resources.h"
#include "game/core/Common.h"
#include "game/core/ListExtension.h"
#include "game/profile/GameDataFilePath.h"

namespace Quorvel {

RemoteConfigDataModel& GameManager::RemoteConfigData() {
  if (!m_remoteConfigData) LoadLocalRemoteConfig(true);
  if (!m_remoteConfigData) m_remoteConfigData.emplace();
  return *m_remoteConfigData;
}

void GameManager::LoadLocalRemoteConfig(bool updateCurrentData) {
  if (m_remoteConfigData) return;
  auto text = Engine::Resources::LoadText(GameDataFilePath::REMOTE_CONFIG_PATH);
  if (!text) return;
  try {
    auto record = nlohmann::json::parse(*text).get<RemoteConfigDataModel>();
    if (updateCurrentData) UpdateNewRemoteconfig(std::move(record));
  } catch (const nlohmann::json::exception& e) {
    Common::LogErrorFormat("The built-in remote values cannot be read: {}", e.what());
  }
}

void GameManager::UpdateNewRemoteconfig(RemoteConfigDataModel newRemoteData) {
  m_remoteConfigData = std::move(newRemoteData);
}

void GameManager::AddButtonBackAction(BackAction action, const void* tag) {
  ListExtension::Push(m_executionQueue, TaggedAction{std::move(action), tag});
}

void GameManager::RemoveButtonBackAction(const void* tag) {
  if (m_executionQueue.empty()) return;
  if (tag == nullptr) {
    ListExtension::Pop(m_executionQueue);
    return;
  }
  auto it = std::find_if(m_executionQueue.begin(), m_executionQueue.end(),
                         [&](const TaggedAction& a) { return a.tag == tag; });
  if (it != m_executionQueue.end()) m_executionQueue.erase(it);
}

void GameManager::ExcuteButtonBackAction() {
  if (m_executionQueue.empty()) return;
  TaggedAction top = ListExtension::Pop(m_executionQueue);
  if (top.action) top.action();
}

void GameManager::ClearButtonBackAction() { m_executionQueue.clear(); }

}  // namespace Quorvel
