#pragma once
// The song's progress on the HUD, updated every 0.2 s of frames; the stars it awards along the
// bar belong to the HUD's layout.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Image;
}

namespace Quorvel::Tarvona {

class MainItemEffect;

class TimeAndStarUi : public Engine::Component {
 public:
  Engine::Ref<MainItemEffect> m_mainItemEffect;    // set in the scene
  Engine::Ref<Engine::Image> m_sliderTimeProcess;  // the bar's fill; may be absent

  void SetParameterGameProcess(float currentTime, float lenght);
  // Gives a life when the player has none left.
  void AddHeart();

  float PercentProcess() const { return m_percentProcess; }

 private:
  float m_timeProcessStep = 0;
  float m_percentProcess = 0;
};

}  // namespace Quorvel::Tarvona
