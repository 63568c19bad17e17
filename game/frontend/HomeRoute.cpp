/*
 * Leads home by having GameManager play the configured first song, with HOME as the tracking
 * value.
 */
#include "game/frontend/HomeRoute.h"

#include "game/frontend/QVGameConfig.h"
#include "game/profile/GameManager.h"
#include "game/services/TrackingEventName.h"

namespace Quorvel {

void GoHome() {
  GameManager::Instance()->PlaySong(QVGameConfig::Instance()->FirstSongID,
                                    TrackingEventParameterValue::HOME);
}

}  // namespace Quorvel
