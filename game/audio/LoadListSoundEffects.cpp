/*
 * Swaps in the chosen list before Preload, because Preload creates emitters from m_listSound as it
 * stands then.
 */
#include "game/audio/LoadListSoundEffects.h"

#include "game/audio/SoundManager.h"

namespace Quorvel {

void LoadListSoundEffects::Awake() {
  const int index = SoundManager::CurrentSoundIndex;
  if (index >= 0 && index < static_cast<int>(m_arrayListSound.size())) {
    m_listSound = m_arrayListSound[static_cast<std::size_t>(index)].m_listSound;
  }
  Preload();
}

}  // namespace Quorvel
