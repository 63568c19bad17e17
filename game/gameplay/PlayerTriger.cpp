/*
 * Sorts what the gun touches by layer and note ID and passes the result to the gun, sound, score
 * and effects. Keys and coins are handled first, then wrong-colour notes, then gates, and what is
 * left is graded by ComboExecute. The note ID then chooses between a single hit and a hold. A hold
 * lasts over many frames: HoldLongNote starts it, Update feeds its trail, and a trigger exit or a
 * halt in play ends it.
 */
#include "game/gameplay/PlayerTriger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/MainGameState.h"
#include "game/frontend/QVGameConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/GunBarrelController.h"
#include "game/gameplay/KeySpawner.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/UIGameplay.h"
#include "game/profile/GameManager.h"
#include "game/scenery/ChangeThemeConfig.h"
#include "game/scenery/ThemeEffects.h"
#include "game/scenery/VfxLightRoadManager.h"

namespace Quorvel::Tarvona {

using TypeOfCombo = ChangeThemeConfig::TypeOfCombo;

void PlayerTriger::SetTheme(ThemeEffects* input) { m_themeEffect = input; }

void PlayerTriger::Awake() {
  Engine::Tweens::SetCapacity(200, 10);
  m_comboCounting = 0;
}

// The key branch has no return of its own: a key object without a Box ends at the Box check
// further down. A coin leaves at once, so it is neither graded nor counted as a note.
void PlayerTriger::OngitrerBox(Engine::Collider& other) {
  const int layer = other.gameObject().layer();
  GunBarrelController* gun = m_gunBarrelController.Get();
  if (layer == GameLayerConfig::Layer_Key_Item) {
    if (m_mainItemEffect) m_mainItemEffect->KeyStartFly(other.transform());
    if (m_keySpawner) m_keySpawner->CollectKey();
  }
  if (layer == GameLayerConfig::Layer_Coin_Item) {
    SoundManager::Instance()->Play(SoundType::Sound_GUN_Hit_Coin);
    if (gun) gun->ShowCoinEffect();
    ++MainGameController::CoinCollected;
    if (m_mainItemEffect)
      m_mainItemEffect->AddCountOfCoin(MainGameController::CoinCollected, other.transform());
    return;
  }
  Box* box = other.GetComponent<Box>();
  if (!box) return;
  if (layer == GameLayerConfig::Layer_Prop) {
    // Once the game is halted a further touch cannot fail it again.
    if (MainGameState::IsPlaying()) StartCoroutine(WrongShot());
    box->DisableDisplay();
    if (gun) {
      gun->OnBarrelHitBox();
      gun->GunEffect(box->ThisNoteColorType);
    }
    return;
  }
  if (QVGameConfig::Instance()->IsDebugMode && m_uiGamePlay) {
    // Positive means the gun met the note after its chart time: a song time of 10.05 against a
    // start time of 10.00 gives 0.05.
    SynsDelayWithSong = m_uiGamePlay->GetTimePlaySong() - box->NoteData.StartTime;
    DelaySongAndGun = SynsDelayWithSong;
  }
  if (layer == GameLayerConfig::Layer_Switch_Box) {
    if (gun) {
      // SwitchGuns takes no colour argument, so the new colour has to be in place before the call.
      gun->m_currentColor = box->ThisNoteColorType;
      gun->SwitchGuns();
    }
    SoundManager::Instance()->Play(SoundType::SOUND_GUN_Change);
    box->ShowSwitchColorEffect();
  } else {
    ComboExecute(box->transform().position().x - transform().position().x);
    ++MainGameController::NoteConsumed;
  }
  // A gate with the change ID needs nothing more, as its sound and effect were played above. Long
  // notes must not reach HitNote, which would change their layer and treat them as finished.
  switch (box->NoteData.NoteID) {
    case SoundType::SOUND_GUN_Machine:
      HoldLongNote(*box);
      break;
    case SoundType::SOUND_GUN_Change:
      break;
    default:
      HitNote(*box);
      break;
  }
}

// The order matters: StopSoundSleam and HeldNoteStillOnRoad both work on the note held before, so
// they must run before the reference moves to the new one.
void PlayerTriger::HoldLongNote(Box& box) {
  StopSoundSleam();
  // Touching the same long note again must not deactivate the very note about to be held.
  if (Box* previous = HeldNoteStillOnRoad(); previous && previous != &box) previous->UnAtiveNote();
  m_currentBoxParamerterForTrail = &box;
  m_heldIndexNote = box.IndexNote;
  m_positionBoxTrailCollision = box.transform().position();
  // The contact point is stored once, as the note moves on with the road while Update keeps
  // handing this fixed point to its trail.
  m_onTrigerStayed = true;
  if (m_gunBarrelController) m_gunBarrelController->StartEffectGunShootLoop();
  SoundManager::Instance()->Play(SoundType::SOUND_GUN_Machine);
  box.DisableDisplay();
}

// The reference alone proves little, so the object must also be active, carry the chart index
// stored at the hold and still be a long note. If index 12 was held and the object now rides as
// index 20, the result is null.
Box* PlayerTriger::HeldNoteStillOnRoad() const {
  // A pooled note that went back may already ride again as another note: it is no longer ours.
  Box* held = m_currentBoxParamerterForTrail.Get();
  const bool same = held && held->gameObject().activeSelf() && held->IndexNote == m_heldIndexNote &&
                    held->NoteData.NoteID == SoundType::SOUND_GUN_Machine;
  return same ? held : nullptr;
}

void PlayerTriger::HitNote(Box& box) {
  box.DisableDisplay();
  if (GunBarrelController* gun = m_gunBarrelController.Get()) {
    gun->OnBarrelHitBox();
    gun->GunEffect(box.ThisNoteColorType);
  }
  GameManager::Instance()->OnTriggerVibration();
  // Moves the note off the target layers, so AutoPlayStep and ScriptedPlayer stop aiming at a note
  // already hit.
  box.gameObject().SetLayer(GameLayerConfig::Layer_Main_Player);
  if (ThemeEffects* theme = m_themeEffect.Get()) theme->SetBlurBorder();
  SoundManager::Instance()->Play(box.NoteData.NoteID);
  Box::DisableNoteCollider.Invoke(box.IndexNote);
}

// The sign of the distance is dropped, so left and right count alike.
void PlayerTriger::ComboExecute(float distance) {
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  MainItemEffect* effect = m_mainItemEffect.Get();
  UIGameplay* ui = m_uiGamePlay.Get();
  // The meter is tested before this hit adds to it, so a hit that fills it leaves the start of
  // fever to the next one. The hit that starts fever returns early: it earns no points and leaves
  // the combo as it was.
  if (ui && ui->GetCountUpFerverTime() >= static_cast<float>(remote.FerverTotalPoint)) {
    if (m_themeEffect) m_themeEffect->StartLightEffect();
    ui->TurnOnFerverTimeBar();
    if (effect) effect->ShowComboEfect(TypeOfCombo::FerverTime);
    return;
  }
  const bool fever = VfxLightRoadManager::ComboState == FerVerTimeStatus::Enable;
  const float d = std::fabs(distance);
  const bool perfect = d <= ChangeThemeConfig::MaxLimitPerfect;
  const int points = perfect ? remote.PerfectPoint : remote.CoolPoint;
  if (perfect) {
    ++m_comboCounting;
    m_longestCombo = std::max(m_longestCombo, m_comboCounting);
  } else {
    m_comboCounting = 0;
  }
  // The meter gains nothing while fever is on.
  if (!fever && ui)
    ui->AddPointToFerverBar(perfect ? remote.FerverPerfectPoint : remote.FerverCoolPoint);
  if (effect) {
    // With 3 points for a perfect hit, one during fever passes on 6.
    effect->PointCaculate(fever ? 2 * points : points);
    if (perfect) {
      effect->ShowComboEfect(TypeOfCombo::Perfect);
      effect->ShowCountOfComboEffect(m_comboCounting);
    } else if (d <= ChangeThemeConfig::MaxLimitGood) {
      // Hits beyond MaxLimitGood still earn the cool points but show no label.
      effect->ShowComboEfect(TypeOfCombo::Cool);
    }
  }
}

void PlayerTriger::Update() {
  if (!m_onTrigerStayed) return;
  if (Box* held = m_currentBoxParamerterForTrail.Get())
    held->SetDynamicPositionNoteTrail(m_positionBoxTrailCollision);
  if (m_gunBarrelController) m_gunBarrelController->GunEffectLoop();
  // A halt in play ends the hold here, without waiting for the note to leave the trigger.
  if (!MainGameState::IsPlaying()) StopSoundSleam();
}

// StopSoundSleam needs the reference to end the trail, so the reference is cleared last. The note
// is deactivated only if it is still the one that was held.
void PlayerTriger::OnTriggerExit(Engine::Collider&) {
  if (!m_onTrigerStayed) return;
  StopSoundSleam();
  if (Box* held = HeldNoteStillOnRoad()) held->UnAtiveNote();
  m_currentBoxParamerterForTrail = nullptr;
}

// Ends trail, loop sound and gun effect but keeps the note reference, because both HoldLongNote
// and OnTriggerExit still look up the note afterwards to deactivate it.
void PlayerTriger::StopSoundSleam() {
  Box* held = m_currentBoxParamerterForTrail.Get();
  if (!held) return;
  held->DisableNoteTrail();
  SoundManager::Instance()->Stop(SoundType::SOUND_GUN_Machine, 0, true);
  if (m_gunBarrelController) m_gunBarrelController->EndEffectGunShootLoop();
  m_onTrigerStayed = false;
}

// The pause is posted before the wait, so play is halted while the glass effect fades and the end
// panel appears only after that. Without an effect object the wait is 0.4 s.
Engine::Coroutine PlayerTriger::WrongShot() {
  SoundManager::Instance()->PlaySound(SoundManager::MISS_SHOT, true);
  if (m_mainItemEffect) m_mainItemEffect->IeActiveGlass();
  PostEvent(EventInGameConfig::OnGamePause);
  const float wait = m_mainItemEffect ? m_mainItemEffect->TimeFadeOutGlass : 0.4f;
  co_await Engine::WaitForSeconds(wait);
  if (m_uiGamePlay) m_uiGamePlay->OnShowPanelEndGame(MainGameController::REASON_WRONG_SHOT);
}

}  // namespace Quorvel::Tarvona
