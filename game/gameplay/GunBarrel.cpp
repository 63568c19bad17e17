/*
 * Moves and turns the beam on each GunActive event, which GunBarrelController posts, and is
 * subscribed only between OnEnable and OnDisable.
 */
#include "game/gameplay/GunBarrel.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"

namespace Quorvel::Tarvona {

void GunBarrel::OnEnable() {
  RegisterListener(this, EventInGameConfig::GunActive, &GunBarrel::OnGunActive);
}

void GunBarrel::OnDisable() {
  RemoveListener(this, EventInGameConfig::GunActive, &GunBarrel::OnGunActive);
}

void GunBarrel::OnGunActive(const std::any&) {
  const Engine::GameObject* barrel = m_gunBarrel.Get();
  if (!barrel) return;
  const Engine::Vector3 target = barrel->transform().position();
  m_distance = transform().position();
  // m_distance holds a position: with a ratio of 0.8 and the barrel at x = 5, the beam goes to x =
  // 4 and keeps its y and z.
  m_distance.x = target.x * m_ratio;
  transform().SetPosition(m_distance);
  m_direction = target - m_distance;
  // A beam exactly on the barrel has no direction to face, so it keeps its rotation.
  if (glm::dot(m_direction, m_direction) > 0) transform().LookAt(m_distance + m_direction);
  if (Engine::ParticleSystem* beam = m_gunBeamLight.Get()) beam->Play();
}

}  // namespace Quorvel::Tarvona
