#include <gtest/gtest.h>

#include "game/frontend/GameResultController.h"
#include "game/gameplay/GunInUse.h"
#include "game/profile/RemoteConfigDataModel.h"

namespace Quorvel {
namespace {

using Tarvona::GunInUse;

// A gun at `level` whose attribute at that level gives `type` with `value`.
GunInUse Gun(int level, TypeAtributeOfGun type = TypeAtributeOfGun::None, int value = 0) {
  GunInUse gun;
  gun.Level = level;
  for (int l = 1; l <= std::max(level, 1); ++l) {
    gun.Gun.ArraysGunAttribute.push_back({.Type = type, .Level = l, .Value = value});
  }
  return gun;
}

TEST(GameResultController, CoinsFollowFromStarsAndCoinsPickedUp) {
  const RemoteConfigDataModel defaults;
  struct Case {
    int star, coinCollected;
    GunInUse gun;
    int expected;
  };
  const Case cases[] = {
      {2, 10, Gun(0), 45},
      {2, 11, Gun(0), 46},  // 16.5 coins picked up count 16
      {0, 0, Gun(0), 0},
      {3, 20, Gun(2, TypeAtributeOfGun::TakeCoin, 10), 75 + 8},   // 7.5 rounds to the even 8
      {2, 10, Gun(1, TypeAtributeOfGun::TakeCoin, 10), 45 + 4},   // 4.5 rounds to the even 4
      {2, 10, Gun(0, TypeAtributeOfGun::TakeCoin, 50), 45},       // no bonus at level 0
      {2, 10, Gun(1, TypeAtributeOfGun::TakeScore, 50), 45},      // a score bonus pays no coins
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameResultController::CoinsEarned(c.star, c.coinCollected, defaults, c.gun),
              c.expected)
        << c.star << " stars, " << c.coinCollected << " coins";
  }
  RemoteConfigDataModel remote;
  remote.StarToCoinRate = 20;
  remote.CoinCollectedRate = 2;
  EXPECT_EQ(GameResultController::CoinsEarned(2, 10, remote, Gun(0)), 60);
}

TEST(GameResultController, ScoreBonusIsAPercentageRoundedHalfToEven) {
  struct Case {
    int score;
    GunInUse gun;
    int expected;
  };
  const Case cases[] = {
      {1234, Gun(1, TypeAtributeOfGun::TakeScore, 10), 1357},
      {25, Gun(3, TypeAtributeOfGun::TakeScore, 50), 37},
      {27, Gun(1, TypeAtributeOfGun::TakeScore, 50), 41},  // 13.5 rounds to the even 14
      {1234, Gun(0, TypeAtributeOfGun::TakeScore, 10), 1234},
      {1234, Gun(1, TypeAtributeOfGun::TakeCoin, 10), 1234},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameResultController::ScoreWithGunBonus(c.score, c.gun), c.expected) << c.score;
  }
}

}  // namespace
}  // namespace Quorvel
