#pragma once
// Where "home" leads. The results screen's Home button and the loading screen's Back button go
// there. Until the game has a home screen, home is the first song, started as a first launch
// starts it.

namespace Quorvel {

void GoHome();

}  // namespace Quorvel
