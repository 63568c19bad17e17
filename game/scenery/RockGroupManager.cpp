/*
 * Attaches the whole group to the transform the caller passes in.
 */
#include "game/scenery/RockGroupManager.h"

#include "engine/core/Transform.h"

namespace Quorvel {

void RockGroupManager::SetParrentIsRoad(Engine::Transform& parent) {
  transform().SetParent(&parent);
}

}  // namespace Quorvel
