#pragma once
// Switches off costly effects when the remote values ask for the low-end version.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class ParticleSystem;
}

namespace Quorvel::Tarvona {

class ScoreToSprite;

class SettingAbTestMainGame : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_listeffectTrailTime;  // set in the scene
  Engine::Ref<ScoreToSprite> m_scoreToSprite;                              // set in the scene

  void Start() override;
};

}  // namespace Quorvel::Tarvona
