/*
 * Hides a coin on the player's touch and switches its collider off when the player leaves;
 * OnEnable undoes both for the next use.
 */
#include "game/gameplay/TriggerCoin.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameLayerConfig.h"

namespace Quorvel::Tarvona {

void TriggerCoin::OnEnable() {
  m_touched = false;
  if (m_coinSprite) m_coinSprite->SetActive(true);
  if (auto* collider = gameObject().GetComponent<Engine::Collider>()) collider->SetEnabled(true);
}

void TriggerCoin::OnTriggerEnter(Engine::Collider& other) {
  if (other.gameObject().layer() != GameLayerConfig::Layer_Main_Player) return;
  m_touched = true;
  if (m_coinSprite) m_coinSprite->SetActive(false);
}

void TriggerCoin::OnTriggerExit(Engine::Collider& other) {
  // Only an exit that follows a touch since the last OnEnable may switch the collider off.
  if (!m_touched || other.gameObject().layer() != GameLayerConfig::Layer_Main_Player) return;
  if (auto* collider = gameObject().GetComponent<Engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace Quorvel::Tarvona
