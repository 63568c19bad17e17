#pragma once
// The gun list "ListGunData": every gun with its levels. A gun's position in ListGun is its
// index (what the profile's CurrentGunId and ListIndexGun hold); GunID is the key of the
// profile's level entries.

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Quorvel {

enum class TypeUnlockGun { None = 0, Ads = 1, Coin = 2, Reserved = 3 };

enum class TypeAtributeOfGun {
  None = 0,
  TakeCoin = 1,
  TakeStar = 2,
  TakeScore = 3,
  Immportal = 4,
  AddLife = 5,
  AddFerverTime = 6,
};

// How a gun goes from one level to the next.
struct UpgradeType {
  TypeUnlockGun TypeUnlock = TypeUnlockGun::None;
  int TargetUpgrade = 0;  // the coin price when TypeUnlock is Coin
};
TARVONA_JSON_RECORD(UpgradeType, TypeUnlock, TargetUpgrade)

// One level of a gun: its bonus and the way to the next level.
struct GunAttribute {
  TypeAtributeOfGun Type = TypeAtributeOfGun::None;
  int Level = 0;
  std::string Description;  // localisation term, formatted with Value
  int Value = 0;
  UpgradeType UpgradeGunType;
};
TARVONA_JSON_RECORD(GunAttribute, Type, Level, Description, Value, UpgradeGunType)

struct GunDataModel {
  int GunID = 0;
  int SoundGunID = 0;
  std::string GunName;
  std::string IconName;
  std::string NameAnimGun;
  std::vector<GunAttribute> ArraysGunAttribute;
};
TARVONA_JSON_RECORD(GunDataModel, GunID, SoundGunID, GunName, IconName, NameAnimGun,
                    ArraysGunAttribute)

struct ListGunDataModel {
  std::vector<GunDataModel> ListGun;
};
TARVONA_JSON_RECORD(ListGunDataModel, ListGun)

}  // namespace Quorvel
