#pragma once
// The pool templates of one theme: its note (in the theme's shape and note colours), its
// colour-change gate (painted per theme colour slot) and one hit effect per note colour. They are
// registered under "Prefabs/Themes/<Name>/" with names of their own, so every theme's items can
// sit in one pool. Every note keeps the same trigger box whatever its look, so play does not
// depend on the theme.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/TypeObjectPooling.h"

namespace Quorvel {

struct ThemeData;

// The theme's pool entries, with how many of each to make up front.
struct ThemePoolTemplates {
  TypeObjectPooling note;
  TypeObjectPooling gate;
  std::vector<TypeObjectPooling> hitEffects;  // per note colour
};

// `slots` are the theme colour slots' colours.
ThemePoolTemplates RegisterThemeNoteTemplates(const std::string& name, const ThemeData& data,
                                              const std::vector<Engine::Color>& slots);

// The colour of theme colour slot `slot`; white for a slot the list lacks.
Engine::Color SlotColor(const std::vector<Engine::Color>& slots, int slot);

}  // namespace Quorvel
