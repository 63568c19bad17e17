#pragma once

namespace Quorvel {

// The game's scenes by build index.
enum class SceneID { SplashScreen = 0, MenuHome = 1, MainGame = 2, GameResult = 3, LoadingScene = 4 };

}  // namespace Quorvel
