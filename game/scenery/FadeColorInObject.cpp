/*
 * Both public fades go through Fade, which picks the part to use and its start and end opacity,
 * and FadeAlpha then runs the tween. A fade starts from the full or zero end, not from the opacity
 * reached so far. After fading out, an image's object is switched off, while a sprite just stays
 * transparent. A mesh ignores the duration and switches at once.
 */
#include "game/scenery/FadeColorInObject.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/scenery/ChangeThemeConfig.h"

namespace Quorvel {

namespace {

// Tweens the part's opacity; bound to the fader, so the fade ends with it. A fade of no
// length is done at once.
template <class Part>
void FadeAlpha(FadeColorInObject& fader, Part& part, float from, float to, float duration,
               std::function<void()> onComplete = {}) {
  // The start opacity is set now, so the part does not keep its old one until the tween's first
  // step.
  part.color.a = duration > 0 ? from : to;
  fader.m_currentColor = part.color;
  if (duration <= 0) {
    if (onComplete) onComplete();
    return;
  }
  // The part can disappear before the fader does, so the tween's callbacks test this Ref each
  // time.
  Engine::Ref<Part> ref(&part);
  auto tween = Engine::Tweens::To(
      fader, [ref] { return ref ? ref->color.a : 0.0f; },
      [&fader, ref](float a) {
        if (!ref) return;
        ref->color.a = a;
        fader.m_currentColor = ref->color;
      },
      to, duration);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace

void FadeColorInObject::FadeIn(float duration) { Fade(true, duration); }

void FadeColorInObject::FadeOut(float duration) { Fade(false, duration); }

void FadeColorInObject::Fade(bool in, float duration) {
  gameObject().SetActive(true);
  // Without this, two tweens would write the same opacity, and an unfinished fade-out could still
  // hide an image that is now fading in.
  Engine::Tweens::Kill(*this);
  const float from = in ? ChangeThemeConfig::MinAlphaSprite : ChangeThemeConfig::MaxAlphaSprite;
  const float to = in ? ChangeThemeConfig::MaxAlphaSprite : ChangeThemeConfig::MinAlphaSprite;
  if (Engine::SpriteRenderer* sprite = m_fadeGround.Get()) {
    FadeAlpha(*this, *sprite, from, to, duration);
  } else if (Engine::Image* image = m_fadeImg.Get()) {
    // An earlier fade-out may have switched off the image's own object, which need not be the
    // fader's.
    image->gameObject().SetActive(true);
    std::function<void()> hide;
    if (!in) {
      hide = [ref = Engine::Ref<Engine::Image>(image)] {
        if (ref) ref->gameObject().SetActive(false);
      };
    }
    FadeAlpha(*this, *image, from, to, duration, std::move(hide));
  } else if (Engine::MeshRenderer* mesh = m_fadeMesh.Get()) {
    mesh->gameObject().SetActive(in);
  }
}

}  // namespace Quorvel
