/*
 * Polls the play state about every half second and, once play is on, starts a single tween that
 * ends in the object's destruction.
 */
#include "game/scenery/EffectIntroTheme.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/MainGameState.h"

namespace Quorvel {

void EffectIntroTheme::Update() {
  constexpr float kCheckInterval = 0.5f;
  if (m_isPlayed) return;
  // With frames of 0.25 s, two add up to 0.5 and the third makes the check.
  if (m_timeStep < kCheckInterval) {
    m_timeStep += Engine::Time::deltaTime;
    return;
  }
  m_timeStep = 0;
  if (!Tarvona::MainGameState::IsPlaying()) return;
  m_isPlayed = true;
  Engine::Tweens::MoveAxis(transform(), Engine::Tweens::Axis::Z, -50, m_duration,
                           Engine::Space::Self)
      .OnComplete([this] { Engine::Destroy(&gameObject()); });
}

}  // namespace Quorvel
