/*
 * Throttles the per-frame progress calls and passes the share of the song played to the slider and
 * the bar before the stars are checked.
 */
#include "game/gameplay/TimeAndStarUi.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameLayerConfig.h"
#include "game/gameplay/MainItemEffect.h"

namespace Quorvel::Tarvona {

void TimeAndStarUi::SetParameterGameProcess(float currentTime, float lenght) {
  constexpr float kUpdateInterval = 0.2f;
  // The call that completes the interval still returns and the next one refreshes: at 0.1 s a
  // frame, every third call.
  if (m_timeProcessStep < kUpdateInterval) {
    m_timeProcessStep += Engine::Time::deltaTime;
    return;
  }
  m_timeProcessStep = 0;
  // Avoids a division by zero; the pictures keep their last state.
  if (lenght <= 0) return;
  m_percentProcess = currentTime / lenght;
  if (Engine::Slider* slider = m_sliderTimeNode.Get()) slider->SetValue(m_percentProcess);
  if (Engine::Image* fill = m_sliderTimeProcess.Get()) {
    const float first = GameLayerConfig::SlideFirstTimeProcess;
    fill->fillAmount = first * (1 - fill->fillAmount) + m_percentProcess * (1 - first);
  }
  if (MainItemEffect* effect = m_mainItemEffect.Get()) effect->ActiveStar();
}

void TimeAndStarUi::AddHeart() {
  if (m_mainItemEffect) m_mainItemEffect->AddHeart();
}

}  // namespace Quorvel::Tarvona
