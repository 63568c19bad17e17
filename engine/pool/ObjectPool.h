#pragma once
// Object pool keyed by template name. Items are registered with a preload count; Initialize
// creates the preloaded instances (inactive, under the pool's object). Spawn hands out a free
// instance, creating one when none is free; Despawn takes it back. With recycling off a
// despawned instance is destroyed instead of kept.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {

class GameObject;
class Transform;
struct Template;

struct PoolItem {
  const Template* prefab = nullptr;
  int instancesToPreload = 0;
  bool canRecycle = true;
};

class ObjectPool : public Component {
 public:
  // Items are appended to this list before Initialize; their template names must be unique.
  std::vector<PoolItem> items;

  // Creates the preloaded instances of items not yet initialised; safe to call again after
  // more items were appended.
  void Initialize();
  bool HasItem(std::string_view name) const;

  // nullptr (and one log line) for a name no item has.
  GameObject* Spawn(std::string_view name, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);
  GameObject* Spawn(std::string_view name, Transform* parent = nullptr);
  // An object this pool did not hand out is destroyed instead.
  void Despawn(GameObject* object);
  void DespawnAll();

  int CountFree(std::string_view name) const;
  int CountSpawned(std::string_view name) const;

  void OnDestroy() override;

 private:
  struct Bucket {
    PoolItem item;
    std::vector<Ref<GameObject>> free;
    std::vector<Ref<GameObject>> spawned;
  };
  Bucket* FindBucket(std::string_view name);
  const Bucket* FindBucket(std::string_view name) const;
  GameObject* CreateInstance(Bucket& bucket);

  std::unordered_map<std::string, Bucket> m_buckets;
  std::unordered_map<std::uint64_t, std::string> m_owner;  // instance id -> item name
  std::vector<std::string> m_reportedMissing;
};

}  // namespace Quorvel::Engine
