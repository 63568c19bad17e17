#pragma once
// The road surface, one per colour scheme; a scheme change swaps to the matching surface.

#include <vector>

#include "engine/core/Object.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel {

class FadeColorInObject;

class RoadGroupManager : public ThemeDisplay {
 public:
  std::vector<Engine::Ref<FadeColorInObject>> m_arrayRoads;  // per colour scheme
  Engine::Ref<FadeColorInObject> m_currentRoad;

  void InitFirstColor(int index) override;
  void StartChangeColor(int index) override;
};

}  // namespace Quorvel
