#pragma once
// The perfect-combo counter: an "x" sprite followed by digit sprites, one per slot transform
// (slot 0 holds the "x"). Each count pops the counter in with an overshoot and fades it out.
// Renderers and sprites are set in the scene and may be absent. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class SpriteToText : public Engine::Component {
 public:
  bool m_isPivotLeft = false;
  std::vector<std::shared_ptr<Engine::Sprite>> m_spriteNumber;  // 0 to 9
  std::vector<Engine::Ref<Engine::Image>> m_imgFade;            // the digit renderers
  Engine::Ref<Engine::Image> m_xSprite;
  std::vector<Engine::Ref<Engine::GameObject>> m_imgPosition;  // "x" first, then the digits
  Engine::Vector3 m_startScale{0, 0, 0};
  Engine::Vector3 m_originalScaleTextEffect{1, 1, 1};
  float m_timeTextScale = 0.3f;
  float m_sizeImage = 36;
  float m_padding = 0.05f;

  void DisplayCountPerfect(int count);

  int Count() const { return m_oldCount; }

 private:
  void LayOut(int slots);
  void Flash(Engine::Image& image);

  int m_oldCount = 0;
  std::vector<int> m_digits;
};

}  // namespace Quorvel::Tarvona
