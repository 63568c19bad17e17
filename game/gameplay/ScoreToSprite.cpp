/*
 * Turns a score into digits and shows them on a row of image slots. DisplayScore restarts the
 * punch of the whole row, moves the slots when the number of digits changes, fills the slots in
 * use and hides the rest. The digit images and their fading copies are two parallel lists indexed
 * by slot, and either may be shorter than the number.
 */
#include "game/gameplay/ScoreToSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameLayerConfig.h"

namespace Quorvel::Tarvona {

// Each remainder goes in at the front: 305 yields 5, then 0, then 3, and ends as 3, 0, 5. The
// result is never empty.
std::vector<int> DecimalDigits(int value) {
  if (value <= 0) return {0};
  std::vector<int> digits;
  for (; value > 0; value /= 10) digits.insert(digits.begin(), value % 10);
  return digits;
}

// Three slots 45 apart land on -45, 0 and 45; two land on -22.5 and 22.5.
float CentredSlotX(int index, int count, float step) {
  return -step * static_cast<float>(count - 1) / 2 + static_cast<float>(index) * step;
}

void ScoreToSprite::DisplayScore(int score) {
  digits = DecimalDigits(score);
  Engine::Transform& self = transform();
  // A score can change in mid-punch. Ending the old tween and restoring the scale first makes each
  // punch start from the rest size, so the row does not drift larger or smaller.
  Engine::Tweens::Kill(self);
  self.SetLocalScale(m_originScoreScale);
  Engine::Tweens::PunchScale(self, GameLayerConfig::ScoreScale,
                             GameLayerConfig::ScorePunchScaleTime)
      .OnComplete([this] { transform().SetLocalScale(m_originScoreScale); });

  const int count = static_cast<int>(digits.size());
  // Positions depend on the digit count, not on the digits, so 41 to 42 moves nothing. The initial
  // -1 makes the first call lay out the row.
  if (count != oldCount) LayOut(count);
  oldCount = count;
  for (std::size_t i = 0; i < digits.size(); ++i) ShowDigit(i, digits[i]);
  // Going from 100 to 99 leaves the third slot over, and it would go on showing its old digit.
  for (std::size_t i = digits.size(); i < imgNumber.size(); ++i)
    if (imgNumber[i]) imgNumber[i]->gameObject().SetActive(false);
  for (std::size_t i = digits.size(); i < m_imgFade.size(); ++i)
    if (m_imgFade[i]) m_imgFade[i]->gameObject().SetActive(false);
}

void ScoreToSprite::LayOut(int count) {
  const float step = sizeImage + padding;
  for (auto* set : {&imgNumber, &m_imgFade}) {
    // The row is centred for the full count even if there are fewer slots; digits without a slot
    // are not drawn.
    for (int i = 0; i < count && i < static_cast<int>(set->size()); ++i) {
      Engine::Image* image = (*set)[static_cast<std::size_t>(i)].Get();
      if (!image) continue;
      Engine::Vector3 at = image->transform().localPosition();
      at.x = CentredSlotX(i, count, step);
      image->transform().SetLocalPosition(at);
    }
  }
}

void ScoreToSprite::ShowDigit(std::size_t slot, int digit) {
  const std::shared_ptr<Engine::Sprite> sprite =
      static_cast<std::size_t>(digit) < spriteNumber.size() ? spriteNumber[digit] : nullptr;
  if (slot < imgNumber.size() && imgNumber[slot]) {
    // The slot may have been hidden by an earlier, shorter number.
    imgNumber[slot]->gameObject().SetActive(true);
    imgNumber[slot]->sprite = sprite;
    imgNumber[slot]->color = m_numberColorOrigin;
  }
  if (CantFade && slot < m_imgFade.size() && m_imgFade[slot]) Fade(*m_imgFade[slot], digit);
}

void ScoreToSprite::Fade(Engine::Image& copy, int digit) {
  copy.gameObject().SetActive(true);
  copy.sprite =
      static_cast<std::size_t>(digit) < spriteNumber.size() ? spriteNumber[digit] : nullptr;
  // The alpha tween is bound to the image and the punch to its transform, so both have to be ended
  // before alpha and scale are reset.
  Engine::Tweens::Kill(copy);
  Engine::Tweens::Kill(copy.transform());
  copy.transform().SetLocalScale(m_originalScaleTextEffect);
  Engine::Tweens::PunchScale(copy.transform(), m_punchScale * m_punchScaleRatio, m_timeTextScale);
  copy.color = Engine::WithAlpha(m_numberColorOrigin, 1);
  Engine::Tweens::To(
      copy, [&copy] { return copy.color.a; }, [&copy](float a) { copy.color.a = a; }, 0.0f,
      m_timeTextScale);
}

}  // namespace Quorvel::Tarvona
