#pragma once
// The road's light streaks, lit during fever, and the game-wide fever flag.

#include <vector>

#include "engine/core/Object.h"
#include "game/scenery/ColorForRoadLight.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel::Engine {
class ParticleSystem;
}

namespace Quorvel {

enum class FerVerTimeStatus { Enable = 0, Disable = 1 };

class VfxLightRoadManager : public ThemeDisplay {
 public:
  // Enable while fever runs. Set Disable when the lights are first coloured for a game, and
  // otherwise changed only by the fever logic.
  static inline FerVerTimeStatus ComboState = FerVerTimeStatus::Disable;

  std::vector<Engine::Ref<Engine::ParticleSystem>> m_lightEffectsRoad;
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_effectDisableInLowVersion;
  Engine::Ref<Engine::GameObject> m_fxFerverTop;          // shown at the top of the screen
  std::vector<ColorForRoadLight> ArrayColorForLightRoad;  // per colour scheme

  void Awake() override;
  void InitReference(Engine::Transform& camera) override;
  void InitFirstColor(int index) override;
  void StartChangeColor(int index) override;
  void StartShowEffect(int index) override;

 private:
  int m_countLightEffectRoad = 0;
};

}  // namespace Quorvel
