#pragma once
// The player's profile. Stars per song are what the main game asks of it so far.

#include "game/core/SingletonMono.h"

namespace Quorvel {

class ProfileManager : public SingletonMono<ProfileManager> {
 public:
  // The sum of the best stars over all songs.
  int GetTotalStar() const { return m_totalStar; }

 private:
  int m_totalStar = 0;
};

}  // namespace Quorvel
