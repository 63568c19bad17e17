#pragma once
// A beam of light that swings towards the gun's barrel and flashes at every shot: it slides to
// a share of the barrel's x and turns its forward axis onto the barrel. Listens to the shot
// event while active. Main thread only.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class GameObject;
class ParticleSystem;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class GunBarrel : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<Engine::GameObject> m_gunBarrel;
  float m_ratio = 0.8f;  // share of the barrel's x the beam follows
  Engine::Ref<Engine::ParticleSystem> m_gunBeamLight;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGunActive(const std::any& param);

  Engine::Vector3 m_direction{0, 0, 1};
  Engine::Vector3 m_distance{0};
};

}  // namespace Quorvel::Tarvona
