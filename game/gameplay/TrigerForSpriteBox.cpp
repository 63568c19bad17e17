/*
 * Handles notes in two independent ways: a trigger contact charges a miss at once through
 * MissedNote, while a timed sweep in Update takes notes behind the line out of the spawner's list
 * without a charge.
 */
#include "game/gameplay/TrigerForSpriteBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/core/GameLayerConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/PlayerTriger.h"

namespace Quorvel::Tarvona {

void TrigerForSpriteBox::OnTriggerEnter(Engine::Collider& other) {
  const int layer = other.gameObject().layer();
  if (layer == GameLayerConfig::Layer_Main_Box) {
    MissedNote();
  } else if (layer == GameLayerConfig::Layer_Gun_Machine_Box &&
             !(m_playerTriger && m_playerTriger->IsTringerLongBox())) {
    // With its collider off, this long note cannot enter the line again and cost a second life.
    other.SetEnabled(false);
    MissedNote();
  }
}

void TrigerForSpriteBox::MissedNote() {
  SoundManager::Instance()->PlaySound(SoundManager::MISS_SHOT, true);
  if (m_playerTriger) m_playerTriger->ResetComboCounting();
  if (m_mainItemEffect) m_mainItemEffect->MinusHeart();
}

void TrigerForSpriteBox::Update() {
  constexpr float kSweepInterval = 0.2f;
  m_timeStep += Engine::Time::deltaTime;
  BoxSpawner* spawner = m_boxSpawner.Get();
  // Without a spawner the timer is not reset, so a sweep that is due runs on the first frame that
  // has one.
  if (m_timeStep < kSweepInterval || !spawner) return;
  m_timeStep = 0;
  const float lineZ = transform().position().z;
  std::erase_if(spawner->m_listBoxSpawned, [lineZ](const Engine::Ref<Box>& ref) {
    Box* box = ref.Get();
    if (!box) return true;
    // Notes on the long-note layer stay listed even behind the line.
    if (box->transform().position().z >= lineZ ||
        box->gameObject().layer() == GameLayerConfig::Layer_Gun_Machine_Box) {
      return false;
    }
    box->UnAtiveNote();
    return true;
  });
}

}  // namespace Quorvel::Tarvona
