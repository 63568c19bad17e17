#pragma once
// The front of rewarded advertising: what the rest of the game asks of it so far.

#include "game/core/SingletonMono.h"
#include "game/profile/RemoteConfigDataModel.h"

namespace Quorvel {

class AdsManager : public SingletonMono<AdsManager> {
 public:
  // Makes the remote values the ones in force for advertising.
  void SetupConfig(const RemoteConfigDataModel& remoteConfigData);
  const RemoteConfigDataModel& RemoteConfig() const { return m_remoteConfigData; }

 private:
  RemoteConfigDataModel m_remoteConfigData;
};

}  // namespace Quorvel
