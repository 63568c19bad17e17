#pragma once
// The main game's effect layer on the HUD: the player's lives, the score, the grade banners and
// the perfect-combo counter, the broken glass of a miss, collected keys and coins flying to
// their HUD places, the stars along the progress bar, the closing fireworks and the tutorial
// hand. Every picture, banner and effect may be absent; the counts and the rules stay.
// An "effect" object is played by activating it and restarting its animator's default clip
// and its particle systems. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/gameplay/GunInUse.h"
#include "game/scenery/ChangeThemeConfig.h"

namespace Quorvel {
class FadeColorInObject;
}

namespace Quorvel::Engine {
class Canvas;
class GameObject;
class Image;
class ObjectPool;
class Sprite;
class Text;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class ScoreToSprite;
class SpriteToText;
class UIGameplay;

class MainItemEffect : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Canvas> MainCanvas;
  Engine::Ref<UIGameplay> m_uiGamePlay;
  Engine::Ref<Engine::ObjectPool> m_objectPool;  // holds the coin trail

  // Keys.
  std::vector<Engine::Ref<Engine::Image>> ArrayKeys;     // flying keys, one per slot
  std::vector<Engine::Ref<Engine::Image>> m_empltyKeys;  // the HUD's key slots
  Engine::Ref<Engine::GameObject> m_effectKeyGlow;
  Engine::Ref<Engine::GameObject> m_effectKeyTrail;
  std::shared_ptr<Engine::Sprite> m_spriteKeyFull;
  float TimeObjectMove = 2;
  Engine::Ease TypeMove = Engine::Ease::Linear;
  Engine::Vector3 m_posKeyStartFly{0, 0, 0};  // canvas position of a key seen by no camera

  // Lives.
  Engine::Ref<Engine::Text> m_txtHeartCount;
  std::string m_xCountCombo = "x ";

  // Glass.
  std::vector<Engine::Ref<FadeColorInObject>> m_arrayBrokenGlass;
  float m_timeActiveGlass = 0.4f;
  float TimeFadeOutGlass = 0.4f;

  // Stars along the progress bar.
  Engine::Ref<Engine::GameObject> m_handleStar;
  std::vector<Engine::Ref<Engine::Image>> m_imgStarts;
  std::shared_ptr<Engine::Sprite> m_spriteStarFull;
  Engine::Ref<Engine::GameObject> m_animStarActive;
  float m_timeAnimStarFinish = 1;

  // Coins; the fever bar and the coin counter share one HUD place.
  Engine::Ref<Engine::GameObject> m_ferverBar;
  Engine::Ref<Engine::GameObject> m_objParentCoin;
  Engine::Ref<Engine::GameObject> m_imgCoin;
  Engine::Ref<Engine::Text> m_txtCoinCount;
  Engine::Ref<Engine::GameObject> m_effectGlowCoin;
  float m_coinFlySpeed = 0.2f;

  // Score and grades.
  Engine::Ref<ScoreToSprite> m_scoreToSprite;
  std::vector<Engine::Ref<Engine::GameObject>> m_animsCombo;  // one banner per TypeOfCombo
  Engine::Ref<SpriteToText> m_txtCountCombo;
  Engine::Ref<Engine::GameObject> m_objectFerverTime;  // the animated fever text
  Engine::Ref<Engine::Image> m_spriteFerverTime;
  float m_ferferTextEffectTime = 2;
  float m_endlessModeEffectTime = 2.5f;

  // End of the song.
  Engine::Ref<Engine::GameObject> m_fireWorkFinish;
  float m_positionFireworkMoveTo = -20;

  Engine::Ref<Engine::GameObject> m_handTutorial;

  int m_countOfHeart = 0;
  int m_countKey = 0;  // keys shown as held

  void Awake() override;
  void Start() override;

  void MinusHeart();
  void AddHeart();
  void DisplayHeart();
  void PointCaculate(int pointValue);
  void ShowComboEfect(ChangeThemeConfig::TypeOfCombo type);
  void ShowCountOfComboEffect(int count);
  void EnableFerverTime();
  void IeActiveGlass();
  // The key leaves the road in every case; it flies to its slot while a flying key is left.
  void KeyStartFly(Engine::Transform& key);
  void AddCountOfCoin(int count, Engine::Transform& posGetCoin);
  void LoadKeyItem();
  // Once per game.
  void ShowFireWorkEndGame(float duration);
  void EnableHandTutorial();
  void DisableHandTutorial();
  bool HandTutorialStatus() const;
  // Awards the next star once the progress handle has reached its mark; at most one a call.
  void ActiveStar();
  // Animation hooks of the fever text.
  void OnStartFerverMove();
  void OnResetFerverMove();

  bool IsBoring() const { return m_isBoring; }
  bool IsFireWorkShowed() const { return m_effectFireWorkShowed; }

 private:
  Engine::Coroutine GlassSequence();
  Engine::Coroutine EndlessSequence();
  Engine::Coroutine FeverSequence();
  Engine::Coroutine StarFinish(Engine::Ref<Engine::Image> star);
  void ShowBanner(ChangeThemeConfig::TypeOfCombo type);
  void ShowCoinCounter(bool coins);
  void FlyCoinTrail(const Engine::Vector3& from, const Engine::Quaternion& rotation);
  void SetComboAndFeverTextShown(bool shown);
  // The canvas position of a world object as the main camera sees it.
  Engine::Vector3 CanvasPosition(const Engine::Transform& world) const;

  int m_countArrayKeys = 0;
  int m_countEmptyKey = 0;
  int m_valueItemGlass = -1;
  bool m_isBoring = false;  // a fever or endless banner sequence is running
  bool m_effectFireWorkShowed = false;
  Engine::Vector3 m_ferverPosition{0, 0, 0};
  Engine::CoroutineId m_bannerSequence{};
  GunInUse m_currentGun;
};

// Activates the object and restarts what it animates: its animator's default clip and its
// particle systems, its own and its children's.
void PlayEffect(Engine::GameObject& effect);

}  // namespace Quorvel::Tarvona
