#pragma once
// The main game's effect layer: the player's lives, the score, the grade banners and the
// perfect-combo counter, the broken glass of a miss, collected keys and coins, the closing
// fireworks and the tutorial hand. Every picture and banner may be absent; the counts and the
// rules stay. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/scenery/ChangeThemeConfig.h"

namespace Quorvel {
class FadeColorInObject;
}

namespace Quorvel::Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class UIGameplay;

class MainItemEffect : public Engine::Component {
 public:
  Engine::Ref<UIGameplay> m_uiGamePlay;  // set in the scene
  std::vector<Engine::Ref<FadeColorInObject>> m_arrayBrokenGlass;
  std::vector<Engine::Ref<Engine::GameObject>> m_animsCombo;  // one banner per TypeOfCombo
  Engine::Ref<Engine::GameObject> m_fireWorkFinish;
  Engine::Ref<Engine::GameObject> m_handTutorial;
  Engine::Ref<Engine::Text> m_txtHeartCount;
  std::string m_xCountCombo = "x ";
  float m_timeActiveGlass = 0.4f;
  float TimeFadeOutGlass = 0.4f;
  float m_ferferTextEffectTime = 2;
  float m_endlessModeEffectTime = 2.5f;
  float m_positionFireworkMoveTo = -20;

  int m_countOfHeart = 0;
  int m_countKey = 0;

  void Start() override;

  void MinusHeart();
  void AddHeart();
  void DisplayHeart();
  void PointCaculate(int pointValue);
  void ShowComboEfect(ChangeThemeConfig::TypeOfCombo type);
  void ShowCountOfComboEffect(int count) { m_shownCombo = count; }
  void EnableFerverTime() { m_isFerverBarShown = true; }
  void IeActiveGlass();
  void KeyStartFly(Engine::Transform& key);
  void AddCountOfCoin(int count, Engine::Transform& posGetCoin);
  // Once per game.
  void ShowFireWorkEndGame(float duration);
  void EnableHandTutorial();
  void DisableHandTutorial();
  bool HandTutorialStatus() const;

  int ShownCombo() const { return m_shownCombo; }
  int ShownCoins() const { return m_shownCoins; }
  bool IsBoring() const { return m_isBoring; }
  bool IsFerverBarShown() const { return m_isFerverBarShown; }
  bool IsFireWorkShowed() const { return m_effectFireWorkShowed; }

 private:
  Engine::Coroutine GlassSequence();
  Engine::Coroutine EndlessSequence();
  Engine::Coroutine FeverSequence();
  void ShowBanner(ChangeThemeConfig::TypeOfCombo type);

  int m_valueItemGlass = -1;
  int m_shownCombo = 0;
  int m_shownCoins = 0;
  bool m_isBoring = false;  // a fever or endless banner sequence is running
  bool m_isFerverBarShown = false;
  bool m_effectFireWorkShowed = false;
  Engine::CoroutineId m_bannerSequence{};
};

}  // namespace Quorvel::Tarvona
