#pragma once
// The particle border along the road's edges: coloured by the scheme, hidden while fever runs.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/scenery/ColorForRoadLight.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel::Engine {
class ParticleSystem;
}

namespace Quorvel {

class BorderRoadManager : public ThemeDisplay {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> ArraysBorderRoad;
  std::vector<ColorForRoadLight> BorderRoadColors;  // per colour scheme, one gradient per system
  float TimeTurnOnLightEffect = 0.5f;  // seconds before the border hides when fever starts

  void Awake() override;
  void InitFirstColor(int index) override;
  void StartChangeColor(int index) override;
  void StartShowEffect(int index) override;
  // Fever ended: the border comes back.
  void EndShowEffect();

 private:
  Engine::Coroutine HideAfterDelay();
  void SetBorderActive(bool active);

  int m_countRoadParticle = 0;
};

}  // namespace Quorvel
