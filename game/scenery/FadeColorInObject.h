#pragma once
// A fader on a scene object: fades a sprite's or a UI image's opacity in or out, or switches a
// mesh's object on or off (in that order of preference: the first part present is used).
// Fading always activates the fader's own object first.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Image;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel {

class FadeColorInObject : public Engine::Component {
 public:
  Engine::Ref<Engine::SpriteRenderer> m_fadeGround;
  Engine::Ref<Engine::Image> m_fadeImg;
  Engine::Ref<Engine::MeshRenderer> m_fadeMesh;
  Engine::Color m_currentColor{1, 1, 1, 1};  // colour and opacity last set

  void FadeIn(float duration);
  void FadeOut(float duration);

 private:
  void Fade(bool in, float duration);
};

}  // namespace Quorvel
