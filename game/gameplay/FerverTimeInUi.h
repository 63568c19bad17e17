#pragma once
// The fever meter on the HUD. Hits add points; the shown value climbs towards them at 20 points
// a second in steps of 0.1 s; once it reaches FerverTotalPoint the next hit starts fever, and the
// meter becomes a countdown of the fever's seconds. Everything counts only while playing.
// The bar's pictures may be absent. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MainGameState.h"
#include "game/gameplay/GunInUse.h"

namespace Quorvel {
class ThemeEffects;
}

namespace Quorvel::Engine {
class Image;
}

namespace Quorvel::Tarvona {

class FerverTimeInUi : public Engine::Component {
 public:
  enum class SliderFerverState { None = 0, IsUp = 1, IsDown = 2 };

  // Extra fever seconds granted by the gun.
  static inline float GunFerverTime = 0;

  Engine::Ref<ThemeEffects> ThemeEffect;
  Engine::Ref<Engine::Image> m_slideFerverTime;  // the bar's fill
  SliderFerverState FerverState = SliderFerverState::None;
  float m_timeAnimFerver = 1.2f;  // fade of the fever border

  void SetTheme(ThemeEffects* input);
  void AddPointToFerverBar(int point) { m_percentFerverBar += static_cast<float>(point); }
  void TurnOnFerverTimeBar();
  void ResetFerverBar();

  float CountUpFerverTime() const { return countUpFerverTime; }
  float CountDouwnFerverTime() const { return m_countDouwnFerverTime; }
  float TotalFerverTime() const { return m_totalFerverTime; }
  bool IsFerverBarOn() const { return m_isFerverBarOn; }

  void Start() override;
  void Update() override;

 private:
  void ShowValue(float value, float total);
  void TurnOffFerverTimeBar();

  float m_percentFerverBar = 0;
  float countUpFerverTime = 0;
  float m_countDouwnFerverTime = -1;
  float m_totalFerverTime = 0;
  float m_realPercentFerver = 0;
  float m_timeStep = 0;
  GunInUse m_gun;
  bool m_isFerverBarOn = false;  // the bar shows the fever countdown
};

}  // namespace Quorvel::Tarvona
