#pragma once
// The root component of a theme: the templates the pool uses for its notes and effects.

#include <vector>

#include "engine/core/Component.h"
#include "game/core/TypeObjectPooling.h"

namespace Quorvel {

class ThemeEffects : public Engine::Component {
 public:
  // Entry 0 is the note, entry 1 the colour-change gate.
  std::vector<TypeObjectPooling> ListTypeNotes;
  std::vector<TypeObjectPooling> ListTypeVfxs;
  TypeObjectPooling EffectNoteAppear;
};

}  // namespace Quorvel
