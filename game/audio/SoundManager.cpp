#include "game/audio/SoundManager.h"

#include "game/audio/SoundIngameController.h"

namespace Quorvel {

void SoundManager::SetupMainGameSound(SoundIngameController* controller) {
  m_soundIngameController = controller;
}

void SoundManager::StopAllSound() {}

}  // namespace Quorvel
