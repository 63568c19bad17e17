/*
 * Each activation starts a coroutine that waits, then returns or hides the object.
 */
#include "game/gameplay/DespawnAfterSeconds.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

namespace Quorvel::Tarvona {

void DespawnAfterSeconds::OnEnable() { StartCoroutine(ReturnLater()); }

Engine::Coroutine DespawnAfterSeconds::ReturnLater() {
  co_await Engine::WaitForSeconds(Seconds);
  // Read only after the wait, so a spawner can set it once the object is active.
  if (auto* pool = m_objectPool.Get()) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace Quorvel::Tarvona
