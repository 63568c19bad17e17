/*
 * Keeps instances of templates in buckets, one per template name, each with a free and a spawned
 * list. Spawn moves an instance from free to spawned and Despawn moves it back, finding the bucket
 * through a map from instance id to item name. The lists hold references that can turn null when
 * an object is destroyed elsewhere, so reading code checks for that.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"

namespace Quorvel::Engine {

void ObjectPool::Initialize() {
  for (const PoolItem& item : items) {
    if (!item.prefab) {
      Log::Warning("ObjectPool: an item without a template was skipped");
      continue;
    }
    // A name that already has a bucket is passed over, which makes a repeated Initialize harmless
    // and means the first of two items with the same name wins.
    if (m_buckets.contains(item.prefab->name)) continue;
    Bucket& bucket = m_buckets[item.prefab->name];
    bucket.item = item;
    for (int i = 0; i < item.instancesToPreload; ++i) {
      GameObject* o = CreateInstance(bucket);
      o->SetActive(false);
      bucket.free.emplace_back(o);
    }
  }
}

bool ObjectPool::HasItem(std::string_view name) const { return FindBucket(name) != nullptr; }

ObjectPool::Bucket* ObjectPool::FindBucket(std::string_view name) {
  auto it = m_buckets.find(std::string(name));
  return it == m_buckets.end() ? nullptr : &it->second;
}

const ObjectPool::Bucket* ObjectPool::FindBucket(std::string_view name) const {
  auto it = m_buckets.find(std::string(name));
  return it == m_buckets.end() ? nullptr : &it->second;
}

GameObject* ObjectPool::CreateInstance(Bucket& bucket) {
  GameObject* o = Instantiate(*bucket.item.prefab, &transform());
  // The entry stays while the instance is free, so a second Despawn still reaches the bucket and
  // is ignored there instead of destroying the object.
  m_owner[o->InstanceId()] = bucket.item.prefab->name;
  return o;
}

GameObject* ObjectPool::Spawn(std::string_view name, const Vector3& position,
                              const Quaternion& rotation, Transform* parent) {
  Bucket* bucket = FindBucket(name);
  if (!bucket) {
    // Each unknown name is remembered, so a spawn repeated every frame logs its error once.
    if (std::find(m_reportedMissing.begin(), m_reportedMissing.end(), name) ==
        m_reportedMissing.end()) {
      m_reportedMissing.emplace_back(name);
      Log::Error("ObjectPool: no item is named '" + std::string(name) + "'");
    }
    return nullptr;
  }
  GameObject* o = nullptr;
  // Takes the most recently freed instance first and discards references whose object has since
  // been destroyed. If none is left, a new instance is made.
  while (!bucket->free.empty() && o == nullptr) {
    o = bucket->free.back().Get();
    bucket->free.pop_back();
  }
  if (o == nullptr) {
    o = CreateInstance(*bucket);
    o->SetActive(false);
  }
  o->transform().SetParent(parent, false);
  o->transform().SetPositionAndRotation(position, rotation);
  bucket->spawned.emplace_back(o);
  // Activation comes last, so the object is already placed, parented and listed as spawned when
  // its components wake.
  o->SetActive(true);
  return o;
}

GameObject* ObjectPool::Spawn(std::string_view name, Transform* parent) {
  return Spawn(name, Vector3(0), Math::Identity(), parent);
}

void ObjectPool::Despawn(GameObject* object) {
  if (!object) return;
  auto owner = m_owner.find(object->InstanceId());
  Bucket* bucket = owner == m_owner.end() ? nullptr : FindBucket(owner->second);
  if (!bucket) {
    Destroy(object);
    return;
  }
  auto& spawned = bucket->spawned;
  auto it = std::find_if(spawned.begin(), spawned.end(),
                         [&](const Ref<GameObject>& r) { return r.Get() == object; });
  if (it == spawned.end()) return;  // already free
  // Removed from the list before deactivation: if a callback run by SetActive despawns the same
  // object again, the search above no longer finds it and that call returns.
  spawned.erase(it);
  object->SetActive(false);
  if (!bucket->item.canRecycle) {
    m_owner.erase(owner);
    Destroy(object);
    return;
  }
  // Free instances sit under the pool's own object, which is why OnDestroy only goes through the
  // spawned lists.
  object->transform().SetParent(&transform(), false);
  bucket->free.emplace_back(object);
}

void ObjectPool::DespawnAll() {
  for (auto& [name, bucket] : m_buckets) {
    // Despawn erases from the bucket's spawned list, which would invalidate a loop over it, so the
    // loop runs on a copy.
    auto spawned = bucket.spawned;
    for (auto& r : spawned) Despawn(r.Get());
  }
}

int ObjectPool::CountFree(std::string_view name) const {
  const Bucket* b = FindBucket(name);
  return b ? static_cast<int>(std::count_if(b->free.begin(), b->free.end(),
                                            [](const auto& r) { return r.Get() != nullptr; }))
           : 0;
}

int ObjectPool::CountSpawned(std::string_view name) const {
  const Bucket* b = FindBucket(name);
  return b ? static_cast<int>(std::count_if(b->spawned.begin(), b->spawned.end(),
                                            [](const auto& r) { return r.Get() != nullptr; }))
           : 0;
}

void ObjectPool::OnDestroy() {
  // Spawned instances may live under other parents; they belong to the pool all the same.
  for (auto& [name, bucket] : m_buckets) {
    for (auto& r : bucket.spawned) Destroy(r.Get());
  }
}

}  // namespace Quorvel::Engine
