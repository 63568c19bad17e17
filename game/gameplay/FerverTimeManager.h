#pragma once
// The theme part that runs fever's effects and its duration: it raises the fever flag when
// fever starts and lowers it (bringing the road border back) once the time has run out, counting
// only while playing.

#include <vector>

#include "engine/core/Object.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel {
class BorderRoadManager;
}

namespace Quorvel::Engine {
class ParticleSystem;
}

namespace Quorvel::Tarvona {

class FerverTimeManager : public ThemeDisplay {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_listEffectForFerverTime;
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_listEffectFerverX2Time;  // run twice as long
  Engine::Ref<BorderRoadManager> BoderRoad;

  void ExcuteFerverTime(float time) override;
  void StopFerverTime() override;
  void Update() override;

  float ActiveFerverTime() const { return m_activeFerverTime; }

 private:
  float m_activeFerverTime = -1;
};

}  // namespace Quorvel::Tarvona
