#pragma once
// Registers the game's scenes with the engine by their build index.

namespace Quorvel::Engine {
class SceneManager;
}

namespace Quorvel {

void RegisterGameScenes(Engine::SceneManager& scenes);

}  // namespace Quorvel
