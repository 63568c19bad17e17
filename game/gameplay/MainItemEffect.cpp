#include "game/gameplay/MainItemEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/frontend/QVGameConfig.h"
#include "game/gameplay/GunInUse.h"
#include "game/gameplay/UIGameplay.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/FadeColorInObject.h"

namespace Quorvel::Tarvona {

using TypeOfCombo = ChangeThemeConfig::TypeOfCombo;

void MainItemEffect::Start() {
  MainGameController::Star = 0;
  m_countKey = ProfileManager::Instance()->KeyCollected();
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  const bool firstSong =
      GameManager::Instance()->CurrentSong.ID == QVGameConfig::Instance()->FirstSongID;
  m_countOfHeart = firstSong ? remote.HeartOfFirstSong : remote.FirstInitHeart;
  m_countOfHeart += GunInUse::Current().Bonus(TypeAtributeOfGun::AddLife).value_or(0);
  DisplayHeart();
}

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
  if (m_countOfHeart != 0) return;
  m_countOfHeart = 1;
  DisplayHeart();
}

void MainItemEffect::DisplayHeart() {
  if (m_txtHeartCount) m_txtHeartCount->text = m_xCountCombo + std::to_string(m_countOfHeart);
}

void MainItemEffect::PointCaculate(int pointValue) { MainGameController::Score += pointValue; }

void MainItemEffect::IeActiveGlass() {
  if (!m_arrayBrokenGlass.empty()) StartCoroutine(GlassSequence());
}

Engine::Coroutine MainItemEffect::GlassSequence() {
  for (const auto& glass : m_arrayBrokenGlass) {
    if (glass) glass->gameObject().SetActive(false);
  }
  const int last = static_cast<int>(m_arrayBrokenGlass.size()) - 1;
  int index = 0;
  if (last > 0) {
    do {
      index = Engine::Random::Range(0, last + 1);
    } while (index == m_valueItemGlass);
  }
  m_valueItemGlass = index;
  Engine::Ref<FadeColorInObject> glass = m_arrayBrokenGlass[static_cast<std::size_t>(index)];
  if (!glass) co_return;
  glass->FadeIn(0);
  co_await Engine::WaitForSeconds(m_timeActiveGlass);
  if (glass) glass->FadeOut(TimeFadeOutGlass);
}

void MainItemEffect::ShowBanner(TypeOfCombo type) {
  for (std::size_t i = 0; i < m_animsCombo.size(); ++i) {
    if (m_animsCombo[i]) m_animsCombo[i]->SetActive(i == static_cast<std::size_t>(type));
  }
}

void MainItemEffect::ShowComboEfect(TypeOfCombo type) {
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

Engine::Coroutine MainItemEffect::EndlessSequence() {
  m_isBoring = true;
  co_await Engine::WaitForSeconds(m_endlessModeEffectTime);
  m_isBoring = false;
}

Engine::Coroutine MainItemEffect::FeverSequence() {
  m_isBoring = true;
  co_await Engine::WaitForSeconds(0.6f * m_ferferTextEffectTime);
  co_await Engine::WaitForSeconds(0.4f * m_ferferTextEffectTime);
  m_isBoring = false;
}

// The key's flight to its HUD slot needs the HUD's key pictures; the key leaves the road always.
void MainItemEffect::KeyStartFly(Engine::Transform& key) { Engine::Destroy(&key.gameObject()); }

void MainItemEffect::AddCountOfCoin(int count, Engine::Transform&) {
  m_isFerverBarShown = false;
  m_shownCoins = count;
}

void MainItemEffect::ShowFireWorkEndGame(float duration) {
  if (m_effectFireWorkShowed) return;
  m_effectFireWorkShowed = true;
  if (Engine::GameObject* fireworks = m_fireWorkFinish.Get()) {
    fireworks->SetActive(true);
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

void MainItemEffect::EnableHandTutorial() {
  if (m_handTutorial) m_handTutorial->SetActive(true);
}

void MainItemEffect::DisableHandTutorial() {
  if (m_handTutorial) m_handTutorial->SetActive(false);
}

bool MainItemEffect::HandTutorialStatus() const {
  return m_handTutorial && m_handTutorial->activeSelf();
}

}  // namespace Quorvel::Tarvona
