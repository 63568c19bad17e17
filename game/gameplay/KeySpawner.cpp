/*
 * Decides whether a newly created note carries a key, then watches the attached keys until they
 * come loose or their note leaves the road. Start loads the drop limit, CaculateSpawnKey attaches
 * and records a key, and LateUpdate returns keys whose note has gone. m_canDropKey caches whether
 * the player has room for another key, so it is worked out again after a change made here.
 */
#include "game/gameplay/KeySpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "game/core/MainGameController.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/Box.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"

namespace Quorvel::Tarvona {

namespace {
constexpr int kMaxKeys = 3;
}

void KeySpawner::Start() {
  m_maxNoteDropKey = GameManager::Instance()->RemoteConfigData().MaxNoteToDropKey;
  RecomputeCanDrop();
}

void KeySpawner::RecomputeCanDrop() {
  m_canDropKey = ProfileManager::Instance()->KeyCollected() < kMaxKeys;
}

bool KeySpawner::CaculateSpawnKey(Box& boxParam) {
  if (!m_canDropKey) return false;
  // The count must exceed the limit: with a limit of 100, a count of 100 drops nothing and 101
  // does.
  if (MainGameController::CountNoteConsumedKey <= m_maxNoteDropKey) return false;
  // The run restarts with the drop, whether or not the key is ever picked up.
  MainGameController::CountNoteConsumedKey = 0;
  Engine::ObjectPool* pool = m_objectPool.Get();
  Engine::GameObject* rider = boxParam.DynamicObject.Get();
  // A note without a moving part carries the key on its own object.
  if (!rider) rider = &boxParam.gameObject();
  Engine::GameObject* key =
      pool ? pool->Spawn(VessiqConfig::KeyName, rider->transform().position(),
                         rider->transform().rotation(), &rider->transform())
           : nullptr;
  // The note's index is stored because a pooled Box can return as another note.
  if (key) m_keysOnRoad.push_back({key, rider, &boxParam, boxParam.IndexNote});
  RecomputeCanDrop();
  return true;
}

void KeySpawner::CollectKey() {
  ProfileManager* profile = ProfileManager::Instance();
  profile->SetKeyCollected(profile->KeyCollected() + 1);
  RecomputeCanDrop();
}

void KeySpawner::LateUpdate() {
  Engine::ObjectPool* pool = m_objectPool.Get();
  std::erase_if(m_keysOnRoad, [pool](const KeyOnNote& ride) {
    Engine::GameObject* key = ride.key.Get();
    const Engine::GameObject* rider = ride.rider.Get();
    // A key taken elsewhere (picked up, flown to the HUD) is no longer ours to watch.
    if (!key || !rider || key->parent() != rider) return true;
    const Box* note = ride.note.Get();
    // A reused Box may already be active again, so a changed index also means the note has left.
    const bool noteLeft =
        !note || !note->gameObject().activeInHierarchy() || note->IndexNote != ride.indexNote;
    if (!noteLeft) return false;
    if (pool) pool->Despawn(key);
    return true;
  });
}

}  // namespace Quorvel::Tarvona
