#pragma once
// The main-game scene's sound component: the emitters that play effect sounds during play.

#include "engine/core/Component.h"

namespace Quorvel {

class SoundIngameController : public Engine::Component {};

}  // namespace Quorvel
