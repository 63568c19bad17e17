#pragma once

namespace Quorvel::Engine {
struct Template;
}

namespace Quorvel {

// A theme's pool entry: a template and how many instances to create up front.
struct TypeObjectPooling {
  const Engine::Template* Prefabs = nullptr;
  int instancesToPreload = 0;
};

}  // namespace Quorvel
