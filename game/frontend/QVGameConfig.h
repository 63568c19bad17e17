#pragma once
// Boot tunables, the debug switch and its options.

#include "game/core/SingletonMono.h"
#include "game/frontend/QVDebugDataModel.h"

namespace Quorvel {

class QVGameConfig : public SingletonMono<QVGameConfig> {
 public:
  int FirstSongID = 100022;
  int APKVersionConfig = 1;
  bool IsWaitRemoteConfigLoaded = true;
  float TimeWaitLoadRemoteConfig = 5;
  bool IsCheckGameConsent = false;
  bool IsDebugMode = false;
  QVDebugDataModel DebugConfig;

  bool IsSkipAds() const { return IsDebugMode && DebugConfig.IsSkipAds; }
};

}  // namespace Quorvel
