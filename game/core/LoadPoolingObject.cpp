/*
 * Turns a theme into pool items and shared names. The items are appended first and the pool is
 * initialized last, when its list is complete.
 */
#include "game/core/LoadPoolingObject.h"

#include "engine/core/Template.h"
#include "game/core/Common.h"
#include "game/core/VessiqConfig.h"
#include "game/scenery/ThemeEffects.h"

namespace Quorvel {

void LoadPoolingObject::LoadTheme(ThemeEffects& input) {
  ThemeEffectsData = &input;
  // Checked before anything is registered, because the names below are read through both
  // templates. A refused theme leaves the pool and the names as they were.
  if (input.ListTypeNotes.size() < 2 || !input.ListTypeNotes[0].Prefabs ||
      !input.ListTypeNotes[1].Prefabs) {
    Common::LogError("A theme needs two note templates (the note and the colour-change gate)");
    return;
  }
  for (const auto& type : input.ListTypeNotes) LoadNewNotePrefabs(type);
  LoadNewNotePrefabs(input.EffectNoteAppear);
  VessiqConfig::BoxName = input.ListTypeNotes[0].Prefabs->name;
  VessiqConfig::ColorBoundary = input.ListTypeNotes[1].Prefabs->name;
  // Starts afresh so that effect names from an earlier theme cannot be spawned by mistake.
  VessiqConfig::ArrayFx.clear();
  for (const auto& type : input.ListTypeVfxs) {
    LoadNewNotePrefabs(type);
    if (type.Prefabs) VessiqConfig::ArrayFx.push_back(type.Prefabs->name);
  }
  if (auto* pool = m_objectPool.Get()) pool->Initialize();
}

void LoadPoolingObject::LoadNewNotePrefabs(const TypeObjectPooling& type) {
  if (!type.Prefabs) return;
  item = Engine::PoolItem{type.Prefabs, type.instancesToPreload, true};
  if (auto* pool = m_objectPool.Get()) {
    pool->items.push_back(item);
    m_listCount = static_cast<int>(pool->items.size());
  }
}

}  // namespace Quorvel
