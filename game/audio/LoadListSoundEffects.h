#pragma once
// The effect player whose event list is the one of the gun sound set in use
// (SoundManager::CurrentSoundIndex). A set index outside the lists keeps m_listSound.

#include <vector>

#include "game/audio/SoundIngameController.h"

namespace Quorvel {

class LoadListSoundEffects : public SoundIngameController {
 public:
  std::vector<CustomListSound> m_arrayListSound;  // one per gun sound set; set in the scene

  void Awake() override;
};

}  // namespace Quorvel
