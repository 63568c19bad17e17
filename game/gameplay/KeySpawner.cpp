#include "game/gameplay/KeySpawner.h"

#include "game/profile/ProfileManager.h"

namespace Quorvel::Tarvona {

namespace {
constexpr int kMaxKeys = 3;
}

void KeySpawner::Start() { m_canDropKey = ProfileManager::Instance()->KeyCollected() < kMaxKeys; }

void KeySpawner::CollectKey() {
  ProfileManager* profile = ProfileManager::Instance();
  profile->SetKeyCollected(profile->KeyCollected() + 1);
  m_canDropKey = profile->KeyCollected() < kMaxKeys;
}

}  // namespace Quorvel::Tarvona
