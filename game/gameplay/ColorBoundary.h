#pragma once
// The second component of a colour-change gate: paints the gate in a theme colour slot and
// plays its switch effect. Every part may be absent.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Gradient.h"

namespace Quorvel::Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class ColorBoundary : public Engine::Component {
 public:
  // Set by the gate's template; lists are indexed by theme colour slot.
  Engine::Ref<Engine::SpriteRenderer> m_spriteSwitchColor;
  std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
  Engine::Ref<Engine::ParticleSystem> m_particleSwitchColor;
  Engine::Ref<Engine::ParticleSystem> m_particleSwitchColorWall;
  std::vector<Engine::Gradient> m_gradientSwitchColor;

  // A slot outside a list leaves that part as it was.
  void SwitchColor(int index);
  void ActiveSwitchColorEffect();
};

}  // namespace Quorvel::Tarvona
