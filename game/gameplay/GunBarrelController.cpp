#include "game/gameplay/GunBarrelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/PlayerControlConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/ListAt.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/ThemeEffects.h"

namespace Quorvel::Tarvona {

void GunBarrelController::Initialized() {
  if (m_gunBarrel) m_currentScale = m_gunBarrel->transform().localScale();
  const std::string& model = ProfileManager::Instance()->GunAnimFilePath();
  if (!model.empty() && m_gunParrent) {
    if (const Engine::Template* prefab =
            Engine::Resources::LoadTemplate(m_animGunFilePath + "/" + model)) {
      Engine::Instantiate(*prefab, &m_gunParrent->transform());
    }
  }
  m_currentColor = Engine::Random::Range(0, VessiqConfig::MaxColorBoxs + 1);
  SwitchGuns();
}

void GunBarrelController::SetIndexColor(ThemeEffects& inputData) {
  ListIndexColors = inputData.ListMainColorID;
  m_listsEffectGunLoop = inputData.EffectGunShootLoop;
}

int GunBarrelController::ThemeColorSlot(int color) const {
  const int* slot = ListAt(ListIndexColors, color);
  return slot ? *slot : color;
}

void GunBarrelController::SwitchGuns() {
  if (Engine::MeshRenderer* body = m_gunRenderer.Get()) {
    if (const auto* skin = ListAt(m_arrayGunSkins, ThemeColorSlot(m_currentColor)))
      body->material = *skin;
  }
  for (const auto& effect : m_listsEffectGunLoop) {
    if (effect) effect->gameObject().SetActive(false);
  }
  const auto* current = ListAt(m_listsEffectGunLoop, m_currentColor);
  m_effectGunShortLoop = current ? *current : nullptr;
}

void GunBarrelController::BarrelScale() {
  Engine::GameObject* barrel = m_gunBarrel.Get();
  if (!barrel) return;
  Engine::Transform& t = barrel->transform();
  Engine::Tweens::Kill(t);
  t.SetLocalScale(m_currentScale);
  Engine::Tweens::Scale(t, Engine::Vector3(scale), time)
      .SetLoops(2, Engine::LoopType::Yoyo)
      .SetEase(Engine::Ease::OutCubic)
      .OnComplete([ref = Engine::Ref<Engine::GameObject>(barrel), rest = m_currentScale] {
        if (ref) ref->transform().SetLocalScale(rest);
      });
}

void GunBarrelController::OnBarrelHitBox() {
  BarrelScale();
  PostEvent(EventInGameConfig::GunActive);
}

void GunBarrelController::SpawnEffect(const std::string& item) {
  Engine::ObjectPool* pool = m_objectPool.Get();
  Engine::GameObject* barrel = m_gunBarrel.Get();
  if (!pool || !barrel || !pool->HasItem(item)) return;
  pool->Spawn(item, barrel->transform().position(), barrel->transform().rotation());
}

void GunBarrelController::GunEffect(int indexColor) {
  if (const std::string* item = ListAt(VessiqConfig::ArrayFx, indexColor)) SpawnEffect(*item);
}

void GunBarrelController::ShowCoinEffect() { SpawnEffect(VessiqConfig::CoinFxName); }

void GunBarrelController::StartEffectGunShootLoop() {
  Engine::ParticleSystem* effect = m_effectGunShortLoop.Get();
  if (!effect || effect->gameObject().activeSelf()) return;
  effect->gameObject().SetActive(true);
  effect->Play();
}

void GunBarrelController::EndEffectGunShootLoop() {
  if (m_effectGunShortLoop) m_effectGunShortLoop->gameObject().SetActive(false);
}

void GunBarrelController::GunEffectLoop() {
  if (m_effectGunShortLoop && m_gunBarrel) {
    m_effectGunShortLoop->transform().SetPosition(m_gunBarrel->transform().position());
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
