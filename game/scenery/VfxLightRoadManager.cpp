/*
 * Colours the road's light streaks for the colour scheme in force and starts them while fever
 * runs. Awake must run after the lists are filled, since the count it takes limits
 * StartChangeColor.
 */
#include "game/scenery/VfxLightRoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ListAt.h"
#include "game/profile/GameManager.h"

namespace Quorvel {

void VfxLightRoadManager::Awake() {
  if (GameManager::Instance()->RemoteConfigData().IsUseLowVersion) {
    // With a limit of 0 the streaks can still be activated and played, but they emit nothing.
    for (const auto& effect : m_effectDisableInLowVersion) {
      if (effect) effect->main.maxParticles = 0;
    }
  }
  m_countLightEffectRoad = static_cast<int>(m_lightEffectsRoad.size());
}

void VfxLightRoadManager::InitReference(Engine::Transform& camera) {
  if (m_fxFerverTop) m_fxFerverTop->transform().SetParent(&camera, false);
}

void VfxLightRoadManager::InitFirstColor(int index) {
  // The flag is static and outlives a theme, so a fever left from the last game would otherwise
  // carry over.
  ComboState = FerVerTimeStatus::Disable;
  StartChangeColor(index);
}

void VfxLightRoadManager::StartChangeColor(int index) {
  const ColorForRoadLight* scheme = Tarvona::ListAt(ArrayColorForLightRoad, index);
  if (!scheme) return;
  for (int i = 0; i < m_countLightEffectRoad; ++i) {
    Engine::ParticleSystem* streak = m_lightEffectsRoad[static_cast<std::size_t>(i)].Get();
    const Engine::Gradient* gradient = Tarvona::ListAt(scheme->m_arrayColorForLightRoad, i);
    if (!streak || !gradient) continue;
    streak->colorOverLifetime.enabled = true;
    streak->colorOverLifetime.color = *gradient;
  }
}

void VfxLightRoadManager::StartShowEffect(int index) {
  if (ComboState != FerVerTimeStatus::Enable) return;
  // Colours first, so the streaks start in the right scheme; each is then activated before Play,
  // since BuildLightStreaks leaves them inactive.
  StartChangeColor(index);
  for (const auto& streak : m_lightEffectsRoad) {
    if (!streak) continue;
    streak->gameObject().SetActive(true);
    streak->Play();
  }
}

}  // namespace Quorvel
