/*
 * Turns game events into HUD feedback and keeps the counts behind it: lives, held keys, score and
 * stars. Awake caches the list sizes and Start loads the counts, after which other parts of the
 * game call the public methods. Timed effects run as coroutines or tweens, so they look their
 * objects up again through Ref after a wait, as an object may be gone by then. m_isBoring shuts
 * out new banners while a fever or endless sequence runs.
 */
#include "game/gameplay/MainItemEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/QVGameConfig.h"
#include "game/gameplay/ScoreToSprite.h"
#include "game/gameplay/SpriteToText.h"
#include "game/gameplay/UIGameplay.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/FadeColorInObject.h"

namespace Quorvel::Tarvona {

using TypeOfCombo = ChangeThemeConfig::TypeOfCombo;
using Engine::Vector3;

namespace {

// A UI element's position once its layout is current (a transform alone may lag its anchors).
Vector3 LaidOutPosition(const Engine::Transform& transform) {
  // The corners themselves are not used; asking for them brings the layout up to date before the
  // position is read.
  if (const auto* rect = transform.gameObject().GetComponent<Engine::RectTransform>())
    rect->worldCorners();
  return transform.position();
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void PlayEffect(Engine::GameObject& effect) {
  effect.SetActive(true);
  for (auto* animator : effect.GetComponentsInChildren<Engine::Animator>()) {
    // The named default clip wins, then the first clip in the list; an animator with no clips is
    // left alone.
    const std::string clip = !animator->defaultClip.empty() ? animator->defaultClip
                             : animator->clips.empty()      ? std::string()
                                                            : animator->clips.front().name;
    if (!clip.empty()) animator->Restart(clip);
  }
  for (auto* particles : effect.GetComponentsInChildren<Engine::ParticleSystem>())
    particles->Play();
}

// The sizes are taken once. Later bounds checks use them, so the two key lists must be filled
// before this runs and must not shrink afterwards.
void MainItemEffect::Awake() {
  m_countArrayKeys = static_cast<int>(ArrayKeys.size());
  m_countEmptyKey = static_cast<int>(m_empltyKeys.size());
}

void MainItemEffect::Start() {
  m_currentGun = GunInUse::Current();
  MainGameController::Star = 0;
  m_countKey = ProfileManager::Instance()->KeyCollected();
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  const bool firstSong =
      GameManager::Instance()->CurrentSong.ID == QVGameConfig::Instance()->FirstSongID;
  m_countOfHeart = firstSong ? remote.HeartOfFirstSong : remote.FirstInitHeart;
  // The gun's bonus comes on top of either base: a base of 3 and a bonus of 2 start the game with
  // 5 lives. A gun without this attribute adds nothing.
  m_countOfHeart += m_currentGun.Bonus(TypeAtributeOfGun::AddLife).value_or(0);
  DisplayHeart();
  // Needs m_countKey from above and the slot count from Awake.
  LoadKeyItem();
}

// The glass breaks on each call, but the game ends just on the step from 1 to 0. Further calls at
// zero leave the count there and do not pause or open the end panel again.
void MainItemEffect::MinusHeart() {
  IeActiveGlass();
  if (m_countOfHeart > 1) {
    --m_countOfHeart;
  } else if (m_countOfHeart == 1) {
    m_countOfHeart = 0;
    PostEvent(EventInGameConfig::OnGamePause);
    if (UIGameplay* ui = m_uiGamePlay.Get())
      ui->OnShowPanelEndGame(MainGameController::REASON_EMPTY_LIFE);
  }
  DisplayHeart();
}

void MainItemEffect::AddHeart() {
  // Gives a life back to a player who has none; with one or more left the call changes nothing, so
  // lives do not pile up here.
  if (m_countOfHeart != 0) return;
  m_countOfHeart = 1;
  DisplayHeart();
}

void MainItemEffect::DisplayHeart() {
  if (m_txtHeartCount) m_txtHeartCount->text = m_xCountCombo + std::to_string(m_countOfHeart);
}

void MainItemEffect::PointCaculate(int pointValue) {
  MainGameController::Score += pointValue;
  if (m_scoreToSprite) m_scoreToSprite->DisplayScore(MainGameController::Score);
}

void MainItemEffect::IeActiveGlass() {
  if (!m_arrayBrokenGlass.empty()) StartCoroutine(GlassSequence());
}

// Shows one broken pane at random, differing from the previous one when there is a choice, holds
// it and then fades it out.
Engine::Coroutine MainItemEffect::GlassSequence() {
  for (const auto& glass : m_arrayBrokenGlass) {
    if (glass) glass->gameObject().SetActive(false);
  }
  const int last = static_cast<int>(m_arrayBrokenGlass.size()) - 1;
  int index = 0;
  // With a single pane the draw would keep giving the previous index and the loop would not end,
  // so index 0 is used directly. With three panes, last is 2 and the draw picks 0, 1 or 2 until it
  // differs from m_valueItemGlass, whose starting value of -1 rules out nothing.
  if (last > 0) {
    do {
      index = Engine::Random::Range(0, last + 1);
    } while (index == m_valueItemGlass);
  }
  m_valueItemGlass = index;
  Engine::Ref<FadeColorInObject> glass = m_arrayBrokenGlass[static_cast<std::size_t>(index)];
  if (!glass) co_return;
  if (Engine::Image* image = glass->m_fadeImg.Get()) image->color = {1, 1, 1, 1};
  glass->FadeIn(0);
  co_await Engine::WaitForSeconds(m_timeActiveGlass);
  // The pane may have been destroyed during the wait, hence the second check.
  if (glass) glass->FadeOut(TimeFadeOutGlass);
}

// The banner list is indexed by the enum's value, so its order in the scene must match
// TypeOfCombo. The other banners are hidden, which leaves one showing at most.
void MainItemEffect::ShowBanner(TypeOfCombo type) {
  for (std::size_t i = 0; i < m_animsCombo.size(); ++i) {
    Engine::GameObject* banner = m_animsCombo[i].Get();
    if (!banner) continue;
    if (i == static_cast<std::size_t>(type))
      PlayEffect(*banner);
    else
      banner->SetActive(false);
  }
}

void MainItemEffect::ShowComboEfect(TypeOfCombo type) {
  // A running fever or endless sequence keeps the stage: grades arriving meanwhile are dropped,
  // not queued.
  if (m_isBoring) return;
  ShowBanner(type);
  if (type == TypeOfCombo::EndlessMode) {
    StopCoroutine(m_bannerSequence);
    m_isBoring = false;
    m_bannerSequence = StartCoroutine(EndlessSequence());
  } else if (type == TypeOfCombo::FerverTime) {
    m_bannerSequence = StartCoroutine(FeverSequence());
  }
}

void MainItemEffect::ShowCountOfComboEffect(int count) {
  if (m_txtCountCombo) m_txtCountCombo->DisplayCountPerfect(count);
}

void MainItemEffect::SetComboAndFeverTextShown(bool shown) {
  if (m_txtCountCombo) m_txtCountCombo->gameObject().SetActive(shown);
  SetActive(m_objectFerverTime, shown);
}

// Clears the counter and the fever text away while the endless banner shows, then brings both
// back.
Engine::Coroutine MainItemEffect::EndlessSequence() {
  SetComboAndFeverTextShown(false);
  m_isBoring = true;
  co_await Engine::WaitForSeconds(m_endlessModeEffectTime);
  m_isBoring = false;
  SetComboAndFeverTextShown(true);
}

// The effect time is split 60 to 40 between showing and fading. With 2 seconds the text stands for
// 1.2 seconds and fades over the remaining 0.8, and the combo counter stays hidden throughout.
Engine::Coroutine MainItemEffect::FeverSequence() {
  if (m_txtCountCombo) m_txtCountCombo->gameObject().SetActive(false);
  m_isBoring = true;
  if (Engine::GameObject* text = m_objectFerverTime.Get()) PlayEffect(*text);
  co_await Engine::WaitForSeconds(0.6f * m_ferferTextEffectTime);
  const float fade = 0.4f * m_ferferTextEffectTime;
  // The fade leaves the picture at alpha 0; OnResetFerverMove makes it opaque again.
  if (Engine::Image* sprite = m_spriteFerverTime.Get()) {
    Engine::Tweens::To(
        *sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; },
        0.0f, fade);
  }
  co_await Engine::WaitForSeconds(fade);
  m_isBoring = false;
  if (m_txtCountCombo) m_txtCountCombo->gameObject().SetActive(true);
}

// Remembers where the text stood so that OnResetFerverMove can put it back. It has to run before
// the reset, which would otherwise move the text to the local origin.
void MainItemEffect::OnStartFerverMove() {
  if (m_objectFerverTime) m_ferverPosition = m_objectFerverTime->transform().localPosition();
}

void MainItemEffect::OnResetFerverMove() {
  if (m_objectFerverTime) m_objectFerverTime->transform().SetLocalPosition(m_ferverPosition);
  if (m_spriteFerverTime) m_spriteFerverTime->color.a = 1;
}

void MainItemEffect::ShowCoinCounter(bool coins) {
  SetActive(m_objParentCoin, coins);
  SetActive(m_ferverBar, !coins);
}

void MainItemEffect::EnableFerverTime() { ShowCoinCounter(false); }

// Projects through the main camera and drops the depth. A point behind the camera has no usable
// screen position, so it gets the configured start point, as it does when there is no camera.
Vector3 MainItemEffect::CanvasPosition(const Engine::Transform& world) const {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return m_posKeyStartFly;
  const Vector3 screen = camera->WorldToScreenPoint(world.position());
  // Under a screen canvas, world space is output pixels.
  return screen.z > 0 ? Vector3(screen.x, screen.y, 0) : m_posKeyStartFly;
}

void MainItemEffect::KeyStartFly(Engine::Transform& key) {
  // The number of keys shown is also the index of the next free slot: with one key shown, the new
  // one flies to slot 1.
  const int slot = m_countKey;
  Engine::Image* flying =
      slot < m_countArrayKeys ? ArrayKeys[static_cast<std::size_t>(slot)].Get() : nullptr;
  Engine::Image* target =
      slot < m_countEmptyKey ? m_empltyKeys[static_cast<std::size_t>(slot)].Get() : nullptr;
  // The flight needs both a flying picture and a slot to land in; lacking either, the key is just
  // removed from the road and the count stays.
  if (flying && target) {
    Engine::Transform& fly = flying->transform();
    flying->gameObject().SetActive(true);
    fly.SetPosition(CanvasPosition(key));
    const Vector3 to = LaidOutPosition(target->transform());
    // The glow is placed on the slot now but played on landing.
    if (Engine::GameObject* glow = m_effectKeyGlow.Get()) glow->transform().SetPosition(to);
    if (Engine::GameObject* trail = m_effectKeyTrail.Get()) {
      // The trail becomes a child of the flying key and is centred on it, so it follows without a
      // tween of its own.
      trail->transform().SetParent(&fly, false);
      trail->transform().SetLocalPosition({0, 0, 0});
      trail->SetActive(true);
    }
    Engine::Tweens::PunchScale(fly, {1.1f, 1.1f, 1.1f}, TimeObjectMove);
    Engine::Tweens::Move(fly, to, TimeObjectMove)
        .SetEase(TypeMove)
        .OnComplete([self = Engine::Ref<MainItemEffect>(this)] {
          if (!self) return;
          if (Engine::GameObject* glow = self->m_effectKeyGlow.Get()) PlayEffect(*glow);
          SetActive(self->m_effectKeyTrail, false);
          // The key counts as shown once it lands, not when it sets off.
          ++self->m_countKey;
        });
  }
  // Comes last because the flight's start is read from this object's position.
  Engine::Destroy(&key.gameObject());
}

void MainItemEffect::LoadKeyItem() {
  // Both limits matter: the profile may hold more keys than the HUD has slots. With 2 keys and 3
  // slots, slots 0 and 1 are filled.
  for (int i = 0; i < m_countKey && i < m_countEmptyKey; ++i) {
    if (Engine::Image* slot = m_empltyKeys[static_cast<std::size_t>(i)].Get())
      slot->sprite = m_spriteKeyFull;
  }
}

void MainItemEffect::AddCountOfCoin(int count, Engine::Transform& posGetCoin) {
  ShowCoinCounter(true);
  if (Engine::GameObject* glow = m_effectGlowCoin.Get()) PlayEffect(*glow);
  if (m_txtCoinCount) m_txtCoinCount->text = std::to_string(count);
  FlyCoinTrail(CanvasPosition(posGetCoin), posGetCoin.rotation());
}

// Sends a pooled trail along a bent path to the coin icon and gives it back on arrival. Without a
// pool, canvas, icon or pool entry it does nothing; the counter has been updated by then.
void MainItemEffect::FlyCoinTrail(const Vector3& from, const Engine::Quaternion& rotation) {
  Engine::ObjectPool* pool = m_objectPool.Get();
  const Engine::Canvas* canvas = MainCanvas.Get();
  if (!pool || !canvas || !m_imgCoin || !pool->HasItem(VessiqConfig::CoinFxTrailName)) return;
  Engine::GameObject* trail = pool->Spawn(VessiqConfig::CoinFxTrailName, from, rotation);
  if (!trail) return;
  // Scale and position are set again after the change of parent, so the trail has unit local scale
  // under the canvas and starts at the coin.
  trail->transform().SetParent(&MainCanvas->transform());
  trail->transform().SetLocalScale(Vector3(1));
  trail->transform().SetPosition(from);
  const Vector3 to = LaidOutPosition(m_imgCoin->transform());
  // The halfway point is shifted by up to 2 on each axis so that trails differ. From (0, 0) to
  // (100, 40) it lies near (50, 20).
  const Vector3 middle = (from + to) * 0.5f + Vector3(Engine::Random::Range(-2.0f, 2.0f),
                                                      Engine::Random::Range(-2.0f, 2.0f), 0);
  Engine::Tweens::Path(trail->transform(), {middle, to}, m_coinFlySpeed, 10)
      .OnComplete([poolRef = Engine::Ref<Engine::ObjectPool>(pool),
                   trailRef = Engine::Ref<Engine::GameObject>(trail)] {
        if (poolRef && trailRef) poolRef->Despawn(trailRef.Get());
      });
}

// MainGameController::Star is the number of stars won and so the index of the next one. The
// handle's x is compared with that star's x, both after layout, and nothing happens while the
// handle is still to its left.
void MainItemEffect::ActiveStar() {
  const int n = MainGameController::Star;
  if (n < 0 || n >= static_cast<int>(m_imgStarts.size()) || !m_handleStar) return;
  Engine::Image* star = m_imgStarts[static_cast<std::size_t>(n)].Get();
  if (!star) return;
  if (LaidOutPosition(m_handleStar->transform()).x < LaidOutPosition(star->transform()).x) return;
  star->gameObject().SetActive(true);
  if (Engine::GameObject* anim = m_animStarActive.Get()) {
    anim->transform().SetPosition(star->transform().position());
    PlayEffect(*anim);
  }
  StartCoroutine(StarFinish(star));
  MainGameController::Star = n + 1;
  // Star is at least 1 here. A setting of 1 ends the first-time tutorial with the first star,
  // while a setting of 0 leaves the flag alone.
  if (VessiqConfig::IsTutorialForTheFirstTime &&
      MainGameController::Star <=
          GameManager::Instance()->RemoteConfigData().MaingameStarDisableTutorial) {
    VessiqConfig::IsTutorialForTheFirstTime = false;
  }
}

// Waits for the star animation before swapping in the full picture. The native size is applied
// after the swap because it depends on the new sprite. The animation object is shared by the stars
// and is hidden even if this star has gone.
Engine::Coroutine MainItemEffect::StarFinish(Engine::Ref<Engine::Image> star) {
  co_await Engine::WaitForSeconds(m_timeAnimStarFinish);
  if (star && m_spriteStarFull) {
    star->sprite = m_spriteStarFull;
    star->SetNativeSize();
  }
  SetActive(m_animStarActive, false);
}

void MainItemEffect::ShowFireWorkEndGame(float duration) {
  if (m_effectFireWorkShowed) return;
  // Set before the fireworks are looked up, so the sound also plays no more than once when there
  // is no fireworks object.
  m_effectFireWorkShowed = true;
  if (Engine::GameObject* fireworks = m_fireWorkFinish.Get()) {
    PlayEffect(*fireworks);
    Engine::Tweens::MoveAxis(fireworks->transform(), Engine::Tweens::Axis::Z,
                             m_positionFireworkMoveTo, duration)
        .SetEase(Engine::Ease::InCubic)
        .OnComplete([ref = Engine::Ref<Engine::GameObject>(fireworks)] {
          if (ref) ref->SetActive(false);
        });
  }
  SoundManager* sound = SoundManager::Instance();
  sound->PlaySoundInstance(sound->ParseSoundTypeToPath(SoundType::Sound_FireWork), true);
}

void MainItemEffect::EnableHandTutorial() { SetActive(m_handTutorial, true); }

void MainItemEffect::DisableHandTutorial() { SetActive(m_handTutorial, false); }

bool MainItemEffect::HandTutorialStatus() const {
  // A scene without the hand reports false.
  return m_handTutorial && m_handTutorial->activeSelf();
}

}  // namespace Quorvel::Tarvona
