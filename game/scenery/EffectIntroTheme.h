#pragma once
// An intro piece of a theme: at the first half-second mark after play begins it slides away
// down the road (local z to -50 over m_duration) and is destroyed.

#include "engine/core/Component.h"

namespace Quorvel {

class EffectIntroTheme : public Engine::Component {
 public:
  float m_duration = 2;

  void Update() override;

 private:
  float m_timeStep = 0;
  bool m_isPlayed = false;
};

}  // namespace Quorvel
