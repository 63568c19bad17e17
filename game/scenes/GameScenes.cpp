#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/scenes/MainGameScene.h"

namespace Quorvel {

void RegisterGameScenes(Engine::SceneManager& scenes) {
  scenes.Register(static_cast<int>(SceneID::MainGame), "MainGame", Tarvona::BuildMainGameScene);
}

}  // namespace Quorvel
