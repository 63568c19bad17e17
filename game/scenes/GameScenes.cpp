/*
 * Ties build indexes from SceneID to a name and a builder function, so that LoadScene can be
 * called with just an index once RegisterGameScenes has run.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/scenes/GameResultScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainGameScene.h"

namespace Quorvel {

void RegisterGameScenes(Engine::SceneManager& scenes) {
  scenes.Register(static_cast<int>(SceneID::MainGame), "MainGame", Tarvona::BuildMainGameScene);
  scenes.Register(static_cast<int>(SceneID::GameResult), "GameResult", BuildGameResultScene);
  scenes.Register(static_cast<int>(SceneID::LoadingScene), "LoadingScene", BuildLoadingScene);
}

}  // namespace Quorvel
