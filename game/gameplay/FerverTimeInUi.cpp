/*
 * Drives one fill image from two counters, a climbing point count and a falling fever countdown.
 * Update gathers frame time and steps both together, the countdown last, so its value is the one
 * left on the bar while fever runs. TurnOnFerverTimeBar clears the points and loads the countdown;
 * once that is below zero, Update closes the bar through m_isFerverBarOn. FerverState passes
 * through None on its way from IsUp to IsDown.
 */
#include "game/gameplay/FerverTimeInUi.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameLayerConfig.h"
#include "game/profile/GameManager.h"
#include "game/scenery/ThemeEffects.h"
#include "game/scenery/VfxLightRoadManager.h"

namespace Quorvel::Tarvona {

namespace {
constexpr float kRiseSpeed = 20;    // points a second
constexpr float kMeterStep = 0.1f;  // seconds between meter steps

float FeverTotalPoint() {
  return static_cast<float>(GameManager::Instance()->RemoteConfigData().FerverTotalPoint);
}
}  // namespace

void FerverTimeInUi::SetTheme(ThemeEffects* input) { ThemeEffect = input; }

void FerverTimeInUi::Start() {
  m_gun = GunInUse::Current();
  ResetFerverBar();
}

void FerverTimeInUi::Update() {
  if (!MainGameState::IsPlaying()) return;
  m_timeStep += Engine::Time::deltaTime;
  if (m_timeStep < kMeterStep) return;
  // The whole gathered time is used, not kMeterStep, so a slow frame of 0.3 s moves the meter by
  // 0.3 s and no time is lost.
  const float step = m_timeStep;
  if (m_percentFerverBar >= countUpFerverTime && FerverState != SliderFerverState::IsDown) {
    countUpFerverTime += step * kRiseSpeed;
    ShowValue(countUpFerverTime, FeverTotalPoint());
    if (FerverState == SliderFerverState::None) FerverState = SliderFerverState::IsUp;
  } else if (m_percentFerverBar < countUpFerverTime && FerverState == SliderFerverState::IsUp) {
    // After TurnOnFerverTimeBar both counts are 0, so one more step climbs to about 2; the next
    // finds 0 < 2, falls to None here and becomes IsDown below.
    FerverState = SliderFerverState::None;
  }
  if (m_countDouwnFerverTime >= 0) {
    m_countDouwnFerverTime -= step;
    ShowValue(std::min(m_countDouwnFerverTime, m_totalFerverTime), m_totalFerverTime);
    if (FerverState == SliderFerverState::None) FerverState = SliderFerverState::IsDown;
  } else if (m_isFerverBarOn) {
    TurnOffFerverTimeBar();
  }
  m_timeStep = 0;
}

void FerverTimeInUi::ShowValue(float value, float total) {
  if (total <= 0) return;
  m_realPercentFerver = value / total;
  // A count that overshoots the total leaves the last fill in place.
  if (m_realPercentFerver > 1) return;
  Engine::Image* fill = m_slideFerverTime.Get();
  if (!fill) return;
  const float first = GameLayerConfig::SlideFirstFerverTime;
  fill->fillAmount = first * (1 - fill->fillAmount) + m_realPercentFerver * (1 - first);
}

void FerverTimeInUi::TurnOnFerverTimeBar() {
  if (const auto bonus = m_gun.Bonus(TypeAtributeOfGun::AddFerverTime)) {
    GunFerverTime = static_cast<float>(*bonus);
  }
  const float duration = GameManager::Instance()->RemoteConfigData().FerverTimeDuration;
  m_countDouwnFerverTime = duration + GunFerverTime;
  // The bar stays full while the fever border fades in.
  m_totalFerverTime = duration - m_timeAnimFerver + GunFerverTime;
  m_isFerverBarOn = true;
  countUpFerverTime = 0;
  m_percentFerverBar = 0;
}

void FerverTimeInUi::TurnOffFerverTimeBar() {
  m_isFerverBarOn = false;
  FerverState = SliderFerverState::None;
}

void FerverTimeInUi::ResetFerverBar() {
  countUpFerverTime = 0;
  m_percentFerverBar = 0;
  m_countDouwnFerverTime = -Engine::Time::deltaTime;
  m_isFerverBarOn = false;
  // ShowValue works from the current fill, so clearing it first makes the result below exactly
  // SlideFirstFerverTime.
  if (Engine::Image* fill = m_slideFerverTime.Get()) fill->fillAmount = 0;
  VfxLightRoadManager::ComboState = FerVerTimeStatus::Disable;
  ShowValue(0, FeverTotalPoint());
  FerverState = SliderFerverState::IsUp;
  if (ThemeEffects* theme = ThemeEffect.Get()) theme->StopLightEffect();
}

}  // namespace Quorvel::Tarvona
