#pragma once
// A piece of road scenery: every 0.5 s it checks whether it has passed behind the player and,
// if so, jumps forward by the scenery's far limit. It checks in every play state; it moves only
// with the road.

#include "engine/core/Component.h"

namespace Quorvel {

class RockMovement : public Engine::Component {
 public:
  void Update() override;

 private:
  float m_timeStep = 0;
};

}  // namespace Quorvel
