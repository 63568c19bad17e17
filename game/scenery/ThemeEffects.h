#pragma once
// The root component of a theme: its reacting parts, the templates the pool uses for its notes
// and hit effects, the colour slot of each note colour, and the colour cycling during play.
// Once per frame while playing, the colour scheme advances at even fractions of the song's
// length (ThemeCountChangeColor changes per song loop). Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/TypeObjectPooling.h"

namespace Quorvel::Engine {
class Camera;
class Canvas;
class Image;
class ParticleSystem;
class Sprite;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {
class BoxSpawnerController;
}

namespace Quorvel {

class ThemeDisplay;

class ThemeEffects : public Engine::Component {
 public:
  std::vector<Engine::Ref<ThemeDisplay>> EffectLight;
  Engine::Ref<Engine::ParticleSystem> FxChangeTheme;  // played at each colour change
  // One border flash picture per colour scheme; the count is the number of schemes.
  std::vector<std::shared_ptr<Engine::Sprite>> m_arraySpriteBlur;
  Engine::Ref<Engine::Image> m_imageBlur;
  float m_timeBlur = 0.1f;  // fade-in (and fade-out) of the flash
  Engine::Ref<Engine::Canvas> m_themeCanvas;
  std::vector<int> ListMainColorID;  // theme colour slot of each note colour
  // Entry 0 is the note, entry 1 the colour-change gate.
  std::vector<TypeObjectPooling> ListTypeNotes;
  std::vector<TypeObjectPooling> ListTypeVfxs;  // the hit effect of each gun colour
  TypeObjectPooling EffectNoteAppear;
  std::vector<Engine::Ref<Engine::ParticleSystem>> EffectGunShootLoop;  // per gun colour
  Engine::Ref<Tarvona::BoxSpawnerController> m_BoxSpawnerController;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void LoadThemeRefecence(Engine::Camera& camera, Tarvona::BoxSpawnerController& boxController);
  void InitTheme();
  // A note was hit: the screen border flashes and the parts react.
  void SetBlurBorder();
  // Fever started / the fever meter was reset.
  void StartLightEffect();
  void StopLightEffect();
  // An endless-mode loop restarted: the colour changes run again from the loop's start.
  void ResetThemeIndex();
  int ParseIndexThemeToCountOfList(int index) const;

  int CurrentSchemeIndex() const { return m_indexChangeTheme; }

 private:
  template <class F>
  void ForEachPart(F&& f);
  void ChangeColor();

  int m_countSpriteBorder = 0;
  int m_valueCurrentTheme = 0;
  int m_indexChangeTheme = 0;
  float m_stepOfThemeEffect = 100;
  int m_indexStep = 0;
};

}  // namespace Quorvel
