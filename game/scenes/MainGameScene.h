#pragma once
// The main-game scene as a scene editor would hold it: the objects of play and their wiring.

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel::Tarvona {

void BuildMainGameScene(Engine::Scene& scene);

}  // namespace Quorvel::Tarvona
