#pragma once
// The gun the player plays with and the bonus of its current level.

#include <optional>

#include "game/profile/GunDataModel.h"

namespace Quorvel::Tarvona {

struct GunInUse {
  GunDataModel Gun;  // empty when the gun list has no entry for the profile's gun
  int Level = 0;

  // The profile's gun (GunUsingId indexes the game manager's gun list) and its level.
  static GunInUse Current();

  // Nothing at level 0; otherwise the Value of the level's attribute when it has `type`, else 0.
  std::optional<int> Bonus(TypeAtributeOfGun type) const;
};

}  // namespace Quorvel::Tarvona
