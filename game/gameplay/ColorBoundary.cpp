/*
 * Applies one theme colour slot to the gate's sprite and to both particle systems, each looked up
 * on its own so that one part can be absent without stopping the others.
 */
#include "game/gameplay/ColorBoundary.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/ListAt.h"

namespace Quorvel::Tarvona {

void ColorBoundary::SwitchColor(int index) {
  if (auto* renderer = m_spriteSwitchColor.Get()) {
    if (const auto* sprite = ListAt(Sprites, index)) renderer->sprite = *sprite;
  }
  const Engine::Gradient* gradient = ListAt(m_gradientSwitchColor, index);
  // The sprite may already have changed here; without a gradient both particle systems keep their
  // colours.
  if (!gradient) return;
  for (const auto& particles : {m_particleSwitchColor, m_particleSwitchColorWall}) {
    if (auto* p = particles.Get()) {
      p->colorOverLifetime.enabled = true;
      p->colorOverLifetime.color = *gradient;
    }
  }
}

void ColorBoundary::ActiveSwitchColorEffect() {
  if (auto* p = m_particleSwitchColor.Get()) p->Play();
}

}  // namespace Quorvel::Tarvona
