#pragma once
// Scenery that rides on the road itself (rocks, road markings): the group becomes a child of the
// road, so it travels with it, and each piece recycles itself once it has passed the player.

#include "game/scenery/ThemeDisplay.h"

namespace Quorvel {

class RockGroupManager : public ThemeDisplay {
 public:
  void SetParrentIsRoad(Engine::Transform& parent) override;
};

}  // namespace Quorvel
