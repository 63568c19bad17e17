/*
 * Joins the profile's gun choice with the game manager's gun list into a copy, which doesn't
 * follow later changes of gun or level.
 */
#include "game/gameplay/GunInUse.h"

#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"

namespace Quorvel::Tarvona {

GunInUse GunInUse::Current() {
  GunInUse current;
  const auto& guns = GameManager::Instance()->listGunData.ListGun;
  const int index = ProfileManager::Instance()->GunUsingId();
  if (index >= 0 && index < static_cast<int>(guns.size())) {
    current.Gun = guns[static_cast<std::size_t>(index)];
    current.Level = ProfileManager::Instance()->GetLevelGunById(current.Gun.GunID);
  }
  return current;
}

std::optional<int> GunInUse::Bonus(TypeAtributeOfGun type) const {
  // Empty differs from 0 for callers: FerverTimeInUi stores a 0 but skips an empty result.
  if (Level <= 0) return std::nullopt;
  // Level n is described by the gun's n-th attribute.
  const auto& attributes = Gun.ArraysGunAttribute;
  const auto index = static_cast<std::size_t>(Level - 1);
  // Level 3 reads attributes[2]; a level beyond the list gives 0.
  if (index >= attributes.size() || attributes[index].Type != type) return 0;
  return attributes[index].Value;
}

}  // namespace Quorvel::Tarvona
