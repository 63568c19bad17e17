/*
 * Shows a count as digit sprites after an x: DisplayCountPerfect splits the number, places the
 * slots, restarts the pop and fades each visible picture through Flash. Running tweens are killed
 * first, so a new count may arrive in the middle of the previous effect.
 */
#include "game/gameplay/SpriteToText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/gameplay/ScoreToSprite.h"

namespace Quorvel::Tarvona {

void SpriteToText::DisplayCountPerfect(int count) {
  m_oldCount = count;
  m_digits = DecimalDigits(count);
  // One slot more than there are digits, for the x: a count of 12 asks for three.
  LayOut(static_cast<int>(m_digits.size()) + 1);

  Engine::Transform& self = transform();
  Engine::Tweens::Kill(self);
  self.SetLocalScale(m_startScale);
  Engine::Tweens::Scale(self, m_originalScaleTextEffect, m_timeTextScale)
      .SetEase(Engine::Ease::OutBack);

  for (std::size_t i = 0; i < m_imgFade.size(); ++i) {
    Engine::Image* image = m_imgFade[i].Get();
    if (!image) continue;
    const bool shown = i < m_digits.size();
    image->gameObject().SetActive(shown);
    if (!shown) continue;
    const int digit = m_digits[i];
    // A digit beyond the end of the sprite list gets no sprite.
    image->sprite = static_cast<std::size_t>(digit) < m_spriteNumber.size()
                        ? m_spriteNumber[static_cast<std::size_t>(digit)]
                        : nullptr;
    Flash(*image);
  }
  if (Engine::Image* x = m_xSprite.Get()) Flash(*x);
}

void SpriteToText::LayOut(int slots) {
  const float step = m_isPivotLeft ? m_padding + m_sizeImage / 2 : m_padding + m_sizeImage;
  for (int i = 0; i < slots && i < static_cast<int>(m_imgPosition.size()); ++i) {
    Engine::GameObject* object = m_imgPosition[static_cast<std::size_t>(i)].Get();
    if (!object) continue;
    Engine::Transform& slot = object->transform();
    Engine::Vector3 at = slot.localPosition();
    // With a left pivot, size 36 and padding 0.05, the step is 18.05 and three slots sit at 0,
    // 18.05 and 36.1.
    at.x = m_isPivotLeft ? static_cast<float>(i) * step : CentredSlotX(i, slots, step);
    slot.SetLocalPosition(at);
  }
}

void SpriteToText::Flash(Engine::Image& image) {
  Engine::Tweens::Kill(image);
  image.color = {1, 1, 1, 1};
  // The delay equals the fade time: at 0.3 s the picture stays opaque for 0.3 s and is gone after
  // 0.6 s.
  Engine::Tweens::To(
      image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, 0.0f,
      m_timeTextScale)
      .SetDelay(m_timeTextScale);
}

}  // namespace Quorvel::Tarvona
