/*
 * Stores the whole remote configuration, replacing the one set before.
 */
#include "game/services/AdsManager.h"

namespace Quorvel {

void AdsManager::SetupConfig(const RemoteConfigDataModel& remoteConfigData) {
  m_remoteConfigData = remoteConfigData;
}

}  // namespace Quorvel
