/*
 * Keeps the gun's visuals in step with m_currentColor and announces its shots. Initialized loads
 * the model, picks a starting colour and calls SwitchGuns, which must run again whenever the
 * colour or the theme lists change. Single shots come through OnBarrelHitBox, while a held note
 * uses StartEffectGunShootLoop, GunEffectLoop and EndEffectGunShootLoop; both ways post GunActive
 * and call BarrelScale.
 */
#include "game/gameplay/GunBarrelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/AnimationNameDefine.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/PlayerControlConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/DespawnAfterSeconds.h"
#include "game/gameplay/ListAt.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/ThemeEffects.h"

namespace Quorvel::Tarvona {

void GunBarrelController::Initialized() {
  // The resting scale is taken before any pulse, since BarrelScale returns the sprite to it.
  if (m_spriteGunBarrel) m_currentScale = m_spriteGunBarrel->transform().localScale();
  LoadGunModel();
  if (Engine::SpriteAnimator* skeleton = m_gunSkeleton.Get()) {
    skeleton->ClearTracks();
    skeleton->AddAnimation(0, AnimationNameDefine::TargetGunIdle, true);
  }
  // The colour must be set before SwitchGuns, which reads it for the skin, the tint and the loop
  // effect.
  m_currentColor = Engine::Random::Range(0, VessiqConfig::MaxColorBoxs + 1);
  SwitchGuns();
}

void GunBarrelController::LoadGunModel() {
  const Engine::Template* prefab = Engine::Resources::LoadTemplate(
      m_animGunFilePath + "/" + ProfileManager::Instance()->GunAnimFilePath());
  if (!prefab || !m_gunParrent) return;
  Engine::GameObject* model = Engine::Instantiate(*prefab, Engine::Vector3(0), Engine::Math::Identity(),
                                                  &m_gunParrent->transform());
  m_gunSkeleton = model->GetComponent<Engine::SpriteAnimator>();
  // A model without an animator stays in the scene, but m_gunSkeleton is empty and BarrelScale
  // pulses the sprite instead.
  if (!m_gunSkeleton) return;
  Engine::Transform& t = model->transform();
  t.SetLocalPosition(Engine::Vector3(0));
  t.SetLocalScale(Engine::Vector3(1));
  t.SetLocalRotation(Engine::Math::Identity());
}

// Only stores the lists; the gun shows them at the next SwitchGuns.
void GunBarrelController::SetIndexColor(ThemeEffects& inputData) {
  ListIndexColors = inputData.ListMainColorID;
  m_listsEffectGunLoop = inputData.EffectGunShootLoop;
}

int GunBarrelController::ThemeColorSlot(int color) const {
  const int* slot = ListAt(ListIndexColors, color);
  return slot ? *slot : color;
}

void GunBarrelController::SwitchGuns() {
  const int slot = ThemeColorSlot(m_currentColor);
  if (Engine::SpriteAnimator* skeleton = m_gunSkeleton.Get()) {
    if (const std::string* skin = ListAt(m_arrayNameGunBarrel, slot)) skeleton->SetSkin(*skin);
  }
  if (Engine::SpriteRenderer* barrel = m_spriteGunBarrel.Get()) {
    if (const Engine::Color* tint = ListAt(m_arrayColorGunBarrel, slot)) barrel->color = *tint;
  }
  // All loops are hidden, not just the current one, because the list may have been replaced since
  // the last switch.
  for (const auto& effect : m_listsEffectGunLoop) {
    if (effect) effect->gameObject().SetActive(false);
  }
  // Loop effects are indexed by gun colour, not by slot: with ListIndexColors {2, 0, 1}, colour 0
  // takes skin 2 but loop effect 0.
  const auto* current = ListAt(m_listsEffectGunLoop, m_currentColor);
  m_effectGunShortLoop = current ? *current : nullptr;
}

void GunBarrelController::BarrelScale() {
  if (Engine::SpriteAnimator* skeleton = m_gunSkeleton.Get()) {
    skeleton->SetAnimation(0, AnimationNameDefine::TargetGunActive, false);
    skeleton->AddAnimation(0, AnimationNameDefine::TargetGunIdle, true);
    return;
  }
  Engine::SpriteRenderer* barrel = m_spriteGunBarrel.Get();
  if (!barrel) return;
  Engine::Transform& t = barrel->transform();
  // A shot can arrive during a pulse; stopping the old tween and restoring the scale keeps the new
  // pulse from starting half way.
  Engine::Tweens::Kill(t);
  t.SetLocalScale(m_currentScale);
  Engine::Tweens::Scale(t, Engine::Vector3(scale), time)
      .SetLoops(2, Engine::LoopType::Yoyo)
      .SetEase(Engine::Ease::OutCubic)
      .OnComplete([ref = Engine::Ref<Engine::SpriteRenderer>(barrel), rest = m_currentScale] {
        // The callback holds its own reference and a copy of the scale, so it needs neither this
        // component nor a living sprite.
        if (ref) ref->transform().SetLocalScale(rest);
      });
}

void GunBarrelController::OnBarrelHitBox() {
  BarrelScale();
  PostEvent(EventInGameConfig::GunActive);
}

void GunBarrelController::SpawnEffect(const std::string& item) {
  Engine::ObjectPool* pool = m_objectPool.Get();
  Engine::SpriteRenderer* barrel = m_spriteGunBarrel.Get();
  if (!pool || !barrel || !pool->HasItem(item)) return;
  Engine::GameObject* effect =
      pool->Spawn(item, barrel->transform().position(), barrel->transform().rotation());
  // Setting the pool after Spawn is in time, because the timer reads it only when its wait is
  // over.
  if (auto* timer = effect ? effect->GetComponent<DespawnAfterSeconds>() : nullptr)
    timer->m_objectPool = pool;
}

void GunBarrelController::GunEffect(int indexColor) {
  if (const std::string* item = ListAt(VessiqConfig::ArrayFx, indexColor)) SpawnEffect(*item);
}

void GunBarrelController::ShowCoinEffect() { SpawnEffect(VessiqConfig::CoinFxName); }

void GunBarrelController::StartEffectGunShootLoop() {
  Engine::ParticleSystem* effect = m_effectGunShortLoop.Get();
  // An effect already active is left to run, so repeated calls during a hold don't restart it.
  if (!effect || effect->gameObject().activeSelf()) return;
  effect->gameObject().SetActive(true);
  effect->Play();
}

void GunBarrelController::EndEffectGunShootLoop() {
  if (m_effectGunShortLoop) m_effectGunShortLoop->gameObject().SetActive(false);
}

// Adds one frame's time per call, so it must be called once a frame while firing.
void GunBarrelController::GunEffectLoop() {
  if (m_effectGunShortLoop && m_spriteGunBarrel) {
    m_effectGunShortLoop->transform().SetPosition(m_spriteGunBarrel->transform().position());
  }
  m_gunDeltaShotTime += Engine::Time::deltaTime;
  // At most one shot a frame; missed shots follow in later frames.
  if (m_currentShotTime < m_gunDeltaShotTime) {
    m_currentShotTime += PlayerControlConfig::PlayerScaledurationTime;
    PostEvent(EventInGameConfig::GunActive);
    BarrelScale();
    GameManager::Instance()->OnTriggerVibration();
  }
}

}  // namespace Quorvel::Tarvona
