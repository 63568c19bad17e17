#pragma once
// Registers a theme's note and effect templates with the scene's object pool and publishes the
// pool names the rest of play spawns by.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/pool/ObjectPool.h"
#include "game/core/TypeObjectPooling.h"

namespace Quorvel {

class ThemeEffects;

class LoadPoolingObject : public Engine::Component {
 public:
  Engine::Ref<ThemeEffects> ThemeEffectsData;
  Engine::Ref<Engine::ObjectPool> m_objectPool;  // set in the scene
  Engine::PoolItem item;
  int m_listCount = 0;

  // The theme must list at least two note templates: the note and the colour-change gate.
  void LoadTheme(ThemeEffects& input);
  void LoadNewNotePrefabs(const TypeObjectPooling& type);
};

}  // namespace Quorvel
