/*
 * Colours the border's particle systems from one gradient list per scheme and switches their
 * objects on and off together. Awake stores the number of systems, which bounds the loop in
 * StartChangeColor, so it has to run before the first colouring. When fever starts a coroutine
 * hides the border after a delay; when it ends the objects are shown and played again.
 */
#include "game/scenery/BorderRoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ListAt.h"
#include "game/profile/GameManager.h"

namespace Quorvel {

void BorderRoadManager::Awake() {
  m_countRoadParticle = static_cast<int>(ArraysBorderRoad.size());
  if (!GameManager::Instance()->RemoteConfigData().IsUseLowVersion) return;
  for (const auto& border : ArraysBorderRoad) {
    if (!border) continue;
    // InitFirstColor and EndShowEffect activate these objects again, so the zero particle limit is
    // what keeps the border empty in this mode.
    border->main.maxParticles = 0;
    border->gameObject().SetActive(false);
  }
}

void BorderRoadManager::InitFirstColor(int index) {
  StartChangeColor(index);
  SetBorderActive(true);
}

void BorderRoadManager::StartChangeColor(int index) {
  const ColorForRoadLight* scheme = Tarvona::ListAt(BorderRoadColors, index);
  if (!scheme) return;
  for (int i = 0; i < m_countRoadParticle; ++i) {
    Engine::ParticleSystem* border = ArraysBorderRoad[static_cast<std::size_t>(i)].Get();
    const Engine::Gradient* gradient = Tarvona::ListAt(scheme->m_arrayColorForLightRoad, i);
    // A system without a gradient keeps its earlier colours: two gradients for three systems
    // recolour only systems 0 and 1.
    if (!border || !gradient) continue;
    border->colorOverLifetime.enabled = true;
    border->colorOverLifetime.color = *gradient;
  }
}

void BorderRoadManager::StartShowEffect(int) { StartCoroutine(HideAfterDelay()); }

Engine::Coroutine BorderRoadManager::HideAfterDelay() {
  co_await Engine::WaitForSeconds(TimeTurnOnLightEffect);
  SetBorderActive(false);
}

void BorderRoadManager::EndShowEffect() {
  SetBorderActive(true);
  for (const auto& border : ArraysBorderRoad) {
    if (border) border->Play();
  }
}

void BorderRoadManager::SetBorderActive(bool active) {
  for (const auto& border : ArraysBorderRoad) {
    if (border) border->gameObject().SetActive(active);
  }
}

}  // namespace Quorvel
