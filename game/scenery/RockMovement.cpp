/*
 * Adds up frame time and tests the piece's position once per interval, not each frame.
 */
#include "game/scenery/RockMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameLayerConfig.h"

namespace Quorvel {

void RockMovement::Update() {
  constexpr float kCheckInterval = 0.5f;
  if (m_timeStep < kCheckInterval) {
    m_timeStep += Engine::Time::deltaTime;
    return;
  }
  m_timeStep = 0;
  Engine::Vector3 position = transform().position();
  // One jump per check: a piece still behind the limit afterwards waits for the next one.
  if (position.z < GameLayerConfig::BackPositionLimitTree) {
    position.z += GameLayerConfig::FarPositionLimitTree;
    transform().SetPosition(position);
  }
}

}  // namespace Quorvel
