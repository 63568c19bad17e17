#pragma once
// The song's progress on the HUD, updated every 0.2 s of frames: a filled bar and a slider
// whose handle marks the progress; the stars are awarded where the handle passes the star
// images (their places along the bar are the star thresholds). Pictures may be absent.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Image;
class Slider;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class MainItemEffect;

class TimeAndStarUi : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<MainItemEffect> m_mainItemEffect;
  Engine::Ref<Engine::Image> m_sliderTimeProcess;  // the bar's fill
  Engine::Ref<Engine::Slider> m_sliderTimeNode;    // its handle marks the progress

  void SetParameterGameProcess(float currentTime, float lenght);
  // Gives a life when the player has none left.
  void AddHeart();

  float PercentProcess() const { return m_percentProcess; }

 private:
  float m_timeProcessStep = 0;
  float m_percentProcess = 0;
};

}  // namespace Quorvel::Tarvona
