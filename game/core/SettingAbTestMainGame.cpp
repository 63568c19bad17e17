/*
 * Lightens play at the start when the remote flag IsUseLowVersion is set, and otherwise leaves the
 * scene's settings alone.
 */
#include "game/core/SettingAbTestMainGame.h"

#include "engine/render/ParticleSystem.h"
#include "game/gameplay/ScoreToSprite.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

void SettingAbTestMainGame::Start() {
  if (!GameManager::Instance()->RemoteConfigData().IsUseLowVersion) return;
  if (ScoreToSprite* score = m_scoreToSprite.Get()) score->CantFade = false;
  for (auto& effect : m_listeffectTrailTime) {
    // A limit of zero leaves the effect in place but without particles.
    if (Engine::ParticleSystem* particles = effect.Get()) particles->main.maxParticles = 0;
  }
}

}  // namespace Quorvel::Tarvona
