#pragma once
// The score drawn with digit sprites; with CantFade each change also shows a fading copy.

#include "engine/core/Component.h"

namespace Quorvel::Tarvona {

class ScoreToSprite : public Engine::Component {
 public:
  bool CantFade = true;
};

}  // namespace Quorvel::Tarvona
