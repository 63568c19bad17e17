/*
 * Runs a theme's colour cycle and passes game events on to its parts. Awake counts the border
 * pictures and has to run before InitTheme, as does LoadThemeRefecence, which stores the spawner
 * that gives the road. From then on Update compares the road clock with the next change point, and
 * hits and fever hand the current scheme index to the parts.
 */
#include "game/scenery/ThemeEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/MainGameState.h"
#include "game/gameplay/ChangeGameSpeed.h"
#include "game/gameplay/FerverTimeInUi.h"
#include "game/profile/GameManager.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel {

template <class F>
void ThemeEffects::ForEachPart(F&& f) {
  // The list is walked directly, so a part must not add to or remove from EffectLight while it is
  // being called.
  for (const auto& ref : EffectLight) {
    if (ThemeDisplay* part = ref.Get()) f(*part);
  }
}

void ThemeEffects::Awake() { m_countSpriteBorder = static_cast<int>(m_arraySpriteBlur.size()); }

void ThemeEffects::OnDestroy() {
  Tarvona::ChangeGameSpeed::ResetSong.Remove(this, &ThemeEffects::ResetThemeIndex);
}

void ThemeEffects::LoadThemeRefecence(Engine::Camera& camera,
                                      Tarvona::BoxSpawnerController& boxController) {
  if (m_themeCanvas) m_themeCanvas->worldCamera = &camera;
  m_BoxSpawnerController = &boxController;
  ForEachPart([&](ThemeDisplay& part) { part.InitReference(camera.transform()); });
}

int ThemeEffects::ParseIndexThemeToCountOfList(int index) const {
  // With 3 pictures the values 2, 3 and 4 give 2, 0 and 1; with none the test avoids a division by
  // zero.
  return m_countSpriteBorder > 0 ? index % m_countSpriteBorder : 0;
}

void ThemeEffects::InitTheme() {
  m_valueCurrentTheme = Engine::Random::Range(0, 3);
  m_indexStep = 0;
  m_indexChangeTheme = ParseIndexThemeToCountOfList(m_valueCurrentTheme);
  Engine::GameObject* road =
      m_BoxSpawnerController ? m_BoxSpawnerController->ParentRoad.Get() : nullptr;
  ForEachPart([&](ThemeDisplay& part) {
    part.InitFirstColor(m_indexChangeTheme);
    if (road) part.SetParrentIsRoad(road->transform());
  });
  const RemoteConfigDataModel& remote = GameManager::Instance()->RemoteConfigData();
  const float length = SoundManager::Instance()->SoundLength;
  // Plus one, so the changes fall inside the song: 120 s with 3 changes gives a step of 30, with
  // changes just after 30, 60 and 90 s.
  m_stepOfThemeEffect = remote.ThemeCountChangeColor > 0
                            ? length / static_cast<float>(remote.ThemeCountChangeColor + 1)
                            : length;
  Tarvona::ChangeGameSpeed::ResetSong.Add(this, &ThemeEffects::ResetThemeIndex);
  if (remote.IsUseLowVersion && m_imageBlur) {
    Engine::RectTransform& rect = m_imageBlur->rectTransform();
    rect.SetSizeDelta(rect.sizeDelta() + Engine::Vector2(100, 80));
  }
}

void ThemeEffects::Update() {
  if (!Tarvona::MainGameState::IsPlaying() || !m_BoxSpawnerController) return;
  const float roadClock = m_BoxSpawnerController->m_timeCurrentRoad;
  const float length = SoundManager::Instance()->SoundLength;
  // The length test stops a further change at the song's end. At most one step is taken per frame,
  // so a clock that jumps ahead is caught up with over several frames.
  if (roadClock < length && m_stepOfThemeEffect > 0 &&
      roadClock > m_stepOfThemeEffect * static_cast<float>(m_indexStep + 1)) {
    ++m_valueCurrentTheme;
    ChangeColor();
    if (FxChangeTheme) FxChangeTheme->Play();
    ++m_indexStep;
  }
}

void ThemeEffects::ChangeColor() {
  m_indexChangeTheme = ParseIndexThemeToCountOfList(m_valueCurrentTheme);
  ForEachPart([&](ThemeDisplay& part) { part.StartChangeColor(m_indexChangeTheme); });
}

// Just the step count restarts; the colours go on from the scheme they had reached.
void ThemeEffects::ResetThemeIndex() { m_indexStep = 0; }

void ThemeEffects::SetBlurBorder() {
  if (Engine::Image* image = m_imageBlur.Get()) {
    // Without pictures both numbers are 0, so this test keeps the empty list from being read.
    if (m_indexChangeTheme < m_countSpriteBorder) {
      image->sprite = m_arraySpriteBlur[static_cast<std::size_t>(m_indexChangeTheme)];
    }
    image->color.a = 0;
    // A quick second hit must end the running flash, or two tweens would write the same alpha.
    Engine::Tweens::Kill(*image);
    Engine::Ref<Engine::Image> ref(image);
    // Two loops, there and back: at 0.1 s each the flash lasts 0.2 s.
    Engine::Tweens::To(
        *image, [ref] { return ref->color.a; }, [ref](float a) { ref->color.a = a; }, 1.0f,
        m_timeBlur)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .OnComplete([ref] { ref->color.a = 0; });
  }
  ForEachPart([&](ThemeDisplay& part) { part.OnPlayerHitBox(m_indexChangeTheme); });
}

void ThemeEffects::StartLightEffect() {
  const float duration = GameManager::Instance()->RemoteConfigData().FerverTimeDuration +
                         Tarvona::FerverTimeInUi::GunFerverTime;
  ForEachPart([&](ThemeDisplay& part) {
    part.ExcuteFerverTime(duration);
    part.StartShowEffect(m_indexChangeTheme);
  });
}

void ThemeEffects::StopLightEffect() {
  ForEachPart([](ThemeDisplay& part) { part.StopFerverTime(); });
}

}  // namespace Quorvel
