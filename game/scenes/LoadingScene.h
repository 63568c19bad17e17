#pragma once
// The loading scene: a progress bar with its percentage while the pending work and the next
// scene load, and a failure group (Reload, Back, Cancel download) when the song cannot be
// loaded; driven by LoadingSceneController.

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel {

void BuildLoadingScene(Engine::Scene& scene);

}  // namespace Quorvel
