/*
 * Times a fever with m_activeFerverTime and the shared flag VfxLightRoadManager::ComboState.
 * ExcuteFerverTime restarts the effects, loads the time and raises the flag; Update counts down
 * and ends the fever. FerverTimeInUi::ResetFerverBar lowers the same flag, and Update then leaves
 * the border alone.
 */
#include "game/gameplay/FerverTimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/MainGameState.h"
#include "game/scenery/BorderRoadManager.h"
#include "game/scenery/VfxLightRoadManager.h"

namespace Quorvel::Tarvona {

namespace {
void Restart(const std::vector<Engine::Ref<Engine::ParticleSystem>>& effects, float duration) {
  for (const auto& effect : effects) {
    if (!effect) continue;
    // Switching the object off and on around the change makes a running effect begin again with
    // the new duration.
    effect->gameObject().SetActive(false);
    effect->main.duration = duration;
    effect->gameObject().SetActive(true);
  }
}

void PlayAll(const std::vector<Engine::Ref<Engine::ParticleSystem>>& effects) {
  for (const auto& effect : effects) {
    if (effect) effect->Play();
  }
}
}  // namespace

void FerverTimeManager::ExcuteFerverTime(float time) {
  Restart(m_listEffectForFerverTime, time);
  Restart(m_listEffectFerverX2Time, 2 * time);
  PlayAll(m_listEffectForFerverTime);
  PlayAll(m_listEffectFerverX2Time);
  m_activeFerverTime = time;
  VfxLightRoadManager::ComboState = FerVerTimeStatus::Enable;
}

void FerverTimeManager::Update() {
  if (!MainGameState::IsPlaying()) return;
  if (m_activeFerverTime >= 0) {
    m_activeFerverTime -= Engine::Time::deltaTime;
  } else if (VfxLightRoadManager::ComboState == FerVerTimeStatus::Enable) {
    if (BoderRoad) BoderRoad->EndShowEffect();
    VfxLightRoadManager::ComboState = FerVerTimeStatus::Disable;
  }
}

void FerverTimeManager::StopFerverTime() {
  for (const auto& effect : m_listEffectForFerverTime) {
    if (effect) effect->gameObject().SetActive(false);
  }
  if (BoderRoad) BoderRoad->EndShowEffect();
}

}  // namespace Quorvel::Tarvona
