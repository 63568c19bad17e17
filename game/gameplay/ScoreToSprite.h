#pragma once
// The score drawn with digit sprites, centred on the score object. Each change punches the
// score's scale; with CantFade a second, fading copy of the digits swells and fades out over
// the first. Renderers and sprites are set in the scene and may be absent: the digits are kept
// either way. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Image;
class Sprite;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

// The decimal digits of `value`, most significant first; 0 or less is the single digit 0.
std::vector<int> DecimalDigits(int value);

// Local x of slot `index` of `count` slots `step` apart, the row centred on 0.
float CentredSlotX(int index, int count, float step);

class ScoreToSprite : public Engine::Component {
 public:
  std::vector<std::shared_ptr<Engine::Sprite>> spriteNumber;  // 0 to 9
  std::vector<Engine::Ref<Engine::Image>> imgNumber;
  std::vector<Engine::Ref<Engine::Image>> m_imgFade;
  bool CantFade = true;
  float m_punchScaleRatio = 0.1f;
  Engine::Vector3 m_punchScale{1, 1, 1};
  Engine::Vector3 m_originalScaleTextEffect{1, 1, 1};
  float m_timeTextScale = 0.35f;
  float sizeImage = 40;
  float padding = 5;
  Engine::Color m_numberColorOrigin{1, 1, 1, 1};
  Engine::Vector3 m_originScoreScale{1, 1, 1};

  void DisplayScore(int score);

  // The digits last shown.
  const std::vector<int>& Digits() const { return digits; }

 private:
  void LayOut(int count);
  void ShowDigit(std::size_t slot, int digit);
  void Fade(Engine::Image& copy, int digit);

  int oldCount = -1;
  std::vector<int> digits;
};

}  // namespace Quorvel::Tarvona
