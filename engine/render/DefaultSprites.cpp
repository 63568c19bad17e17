/*
 * Makes the glow picture on the first call and returns the same shared sprite afterwards.
 */
#include "engine/render/DefaultSprites.h"

#include "engine/render/Pictures.h"

namespace Quorvel::Engine::DefaultSprites {

const std::shared_ptr<Sprite>& Glow() {
  static const std::shared_ptr<Sprite> glow = Pictures::Glow(64, 1.6f);
  return glow;
}

}  // namespace Quorvel::Engine::DefaultSprites
