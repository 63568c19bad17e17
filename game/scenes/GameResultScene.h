#pragma once
// The results scene: the song's name, the final score, three stars that pop in, the coins
// earned, and the ways on (next song, replay, home), driven by GameResultController.

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel {

void BuildGameResultScene(Engine::Scene& scene);

}  // namespace Quorvel
