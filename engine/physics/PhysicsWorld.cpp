/*
 * Finds the pairs of boxes that overlap during a step and tells the components on both objects.
 * Each box is swept from its last place to its present one, candidates are narrowed by sorting
 * along z, and the pairs found are merged with the last step's contacts to yield enters, stays and
 * exits. Both lists are sorted by instance ids, which the merge and the binary search rely on.
 * Callbacks may remove colliders, so contacts are looked up again before each side is told, and
 * exits pass through a queue shared with removal.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace Quorvel::Engine {

namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::LayerCount; }

bool PairLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
  return a1 != a2 ? a1 < a2 : b1 < b2;
}

// Strict comparisons, so boxes that only touch do not overlap: 0 to 1 and 1 to 2 on x are apart.
bool Overlap2D(const Aabb& a, const Aabb& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Install(Runtime& runtime) {
  if (auto* world = runtime.GetSystem<PhysicsWorld>()) return *world;
  return runtime.AddSystem(FrameStage::Physics, std::make_unique<PhysicsWorld>());
}

// All bits set, so every layer meets every other, and itself, until told otherwise.
PhysicsWorld::PhysicsWorld() { m_meets.fill(~std::uint32_t{0}); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Error("PhysicsWorld::IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " +
               std::to_string(layerB) + " must both lie in 0..31");
    return;
  }
  // Both rows are changed together because LayersMeet reads only one. Ignoring layers 3 and 5
  // clears bit 5 in row 3 and bit 3 in row 5.
  const std::uint32_t bitA = std::uint32_t{1} << layerA;
  const std::uint32_t bitB = std::uint32_t{1} << layerB;
  if (ignore) {
    m_meets[layerA] &= ~bitB;
    m_meets[layerB] &= ~bitA;
  } else {
    m_meets[layerA] |= bitB;
    m_meets[layerB] |= bitA;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return !LayersMeet(layerA, layerB);
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
  // The shift binds before the mask, so this picks bit b of row a. An object on a layer outside
  // 0..31 meets nothing.
  return ValidLayer(a) && ValidLayer(b) && (m_meets[a] >> b & 1u) != 0;
}

void PhysicsWorld::Add(Collider& collider) {
  collider.m_world = this;
  collider.m_slot = m_colliders.size();
  collider.m_hasPrevious = false;
  m_colliders.push_back(&collider);
  // The order holds indices into the collider list. Clearing it forces a rebuild even when a
  // removal and an addition leave the count unchanged.
  m_order.clear();
}

void PhysicsWorld::Remove(Collider& collider) {
  // Fills the gap with the last collider to avoid shifting the rest: removing slot 1 of five moves
  // the collider in slot 4 to slot 1. When the collider is itself the last, the two assignments
  // change nothing.
  Collider* last = m_colliders.back();
  last->m_slot = collider.m_slot;
  m_colliders[collider.m_slot] = last;
  m_colliders.pop_back();
  collider.m_world = nullptr;
  m_order.clear();

  // The exits are queued before the contacts are erased and told before this returns, while the
  // collider still exists.
  for (const Contact& contact : m_contacts) {
    if (contact.a == &collider || contact.b == &collider) m_exiting.push_back(contact);
  }
  std::erase_if(m_contacts, [&](const Contact& c) { return c.a == &collider || c.b == &collider; });
  TellQueuedExits(&collider);
}

// Tells, in queue order, every queued exit not yet told (only those involving `involving`,
// when given). An entry is marked told before its callbacks run, so a nested call skips it.
void PhysicsWorld::TellQueuedExits(const Collider* involving) {
  ++m_tellingDepth;
  // Walked by index because a callback may remove another collider and append to this queue, which
  // can reallocate it. For the same reason the entry is copied before any callback.
  for (std::size_t i = 0; i < m_exiting.size(); ++i) {
    Contact& queued = m_exiting[i];
    // Both flags are clear when the exit was already told, or when the contact ended before either
    // side heard its enter.
    if (!queued.enteredA && !queued.enteredB) continue;
    if (involving && queued.a != involving && queued.b != involving) continue;
    const Contact exit = queued;
    queued.enteredA = queued.enteredB = false;
    Ref<Collider> a(exit.a);
    Ref<Collider> b(exit.b);
    if (exit.enteredA) Tell(*exit.a, *exit.b, Kind::Exit);
    // The first side's callbacks may have destroyed either collider, so both are checked again.
    if (exit.enteredB && a && b) Tell(*exit.b, *exit.a, Kind::Exit);
  }
  // Only the outermost caller empties the queue; a nested call would otherwise clear it under the
  // loop that is still walking it.
  if (--m_tellingDepth == 0) m_exiting.clear();
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(std::uint64_t idA, std::uint64_t idB) {
  auto it =
      std::lower_bound(m_contacts.begin(), m_contacts.end(), std::pair(idA, idB),
                       [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& k) {
                         return PairLess(c.idA, c.idB, k.first, k.second);
                       });
  return it != m_contacts.end() && it->idA == idA && it->idB == idB ? &*it : nullptr;
}

void PhysicsWorld::FindContacts(std::vector<Contact>& found) {
  found.clear();
  const std::size_t n = m_colliders.size();
  m_bodies.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    Collider& c = *m_colliders[i];
    GameObject& object = c.gameObject();
    const Aabb now = WorldBox(object.transform().localToWorldMatrix(), c.m_center, c.m_size);
    Body& body = m_bodies[i];
    // A collider that has just entered the world has no earlier box, so its sweep stays in place
    // and does not stretch from where it was before being disabled.
    body.sweep = {c.m_hasPrevious ? c.m_previous : now, now};
    body.hull = body.sweep.Hull();
    body.layer = object.layer();
    c.m_previous = now;
    c.m_hasPrevious = true;
  }
  // Sort and sweep along the road: only bodies whose hulls share a stretch of z are compared.
  // The order is kept from step to step, so the insertion sort mostly finds it sorted already.
  auto startsBefore = [&](std::size_t x, std::size_t y) {
    return m_bodies[x].hull.min.z < m_bodies[y].hull.min.z;
  };
  // A size mismatch means colliders came or went, so the order is rebuilt with a full sort.
  if (m_order.size() != n) {
    m_order.resize(n);
    for (std::size_t i = 0; i < n; ++i) m_order[i] = i;
    std::sort(m_order.begin(), m_order.end(), startsBefore);
  }
  // Insertion sort: a body starting at z 2 after others at 1 and 3 moves the one at 3 up a place
  // and settles between them.
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t moving = m_order[i];
    std::size_t k = i;
    for (; k > 0 && startsBefore(moving, m_order[k - 1]); --k) m_order[k] = m_order[k - 1];
    m_order[k] = moving;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t x = m_order[i];
    const Body& bx = m_bodies[x];
    for (std::size_t k = i + 1; k < n; ++k) {
      const std::size_t y = m_order[k];
      const Body& by = m_bodies[y];
      // Bodies come in order of their starting z, so once one starts at or past the end of this
      // hull, all later ones do too. For a hull ending at 5, starts of 2 and 4 are compared and 5
      // ends the loop.
      if (by.hull.min.z >= bx.hull.max.z) break;
      if (!LayersMeet(bx.layer, by.layer) || !Overlap2D(bx.hull, by.hull)) continue;
      Collider* cx = m_colliders[x];
      Collider* cy = m_colliders[y];
      if (&cx->gameObject() == &cy->gameObject() || !SweptOverlap(bx.sweep, by.sweep)) continue;
      // The lower id goes first, so a pair keeps the same key from step to step whichever body
      // comes first along z.
      if (cy->InstanceId() < cx->InstanceId()) std::swap(cx, cy);
      found.push_back({cx, cy, cx->InstanceId(), cy->InstanceId()});
    }
  }
  std::sort(found.begin(), found.end(), [](const Contact& l, const Contact& r) {
    return PairLess(l.idA, l.idB, r.idA, r.idB);
  });
}

void PhysicsWorld::Step(float) {
  FindContacts(m_found);

  // Merge the contacts found with those of the last step: kept ones stay, the rest enter or exit.
  m_next.clear();
  m_entering.clear();
  m_staying.clear();
  auto old = m_contacts.begin();
  // With old pairs (1,2) and (1,4) and found pairs (1,4) and (2,3), the first exits, (1,4) stays
  // and (2,3) enters.
  for (const Contact& found : m_found) {
    while (old != m_contacts.end() && PairLess(old->idA, old->idB, found.idA, found.idB)) {
      m_exiting.push_back(*old++);
    }
    if (old != m_contacts.end() && old->idA == found.idA && old->idB == found.idB) {
      // The old record is kept, not the found one, because it remembers which sides have heard the
      // enter.
      m_next.push_back(*old++);
      m_staying.push_back(found);
    } else {
      m_next.push_back(found);
      m_entering.push_back(found);
    }
  }
  while (old != m_contacts.end()) m_exiting.push_back(*old++);
  // Done before any callback, so a collider removed by one is taken out of the new list.
  std::swap(m_contacts, m_next);

  ++m_tellingDepth;  // keeps the exit queue until every exit of this step has been told
  TellQueuedExits(nullptr);
  for (const Contact& c : m_entering) TellEnterOrStay(c.idA, c.idB, Kind::Enter);
  for (const Contact& c : m_staying) TellEnterOrStay(c.idA, c.idB, Kind::Stay);
  if (--m_tellingDepth == 0) m_exiting.clear();
}

// Each side is told only while the contact still exists: a callback of the first side may end it.
void PhysicsWorld::TellEnterOrStay(std::uint64_t idA, std::uint64_t idB, Kind kind) {
  for (const bool sideA : {true, false}) {
    // Looked up for each side, since a callback may erase contacts and leave an earlier pointer
    // stale.
    Contact* contact = FindContact(idA, idB);
    if (!contact) return;
    bool& entered = sideA ? contact->enteredA : contact->enteredB;
    // Set before the call, so if the callback itself ends the contact, this side is still told the
    // exit. A side that was never told the enter gets neither stay nor exit.
    if (kind == Kind::Enter) entered = true;
    if (!entered) continue;
    Collider& receiver = sideA ? *contact->a : *contact->b;
    Collider& other = sideA ? *contact->b : *contact->a;
    Tell(receiver, other, kind);
  }
}

void PhysicsWorld::Tell(Collider& receiver, Collider& other, Kind kind) {
  Ref<Collider> otherAlive(&other);
  // The listeners are copied as weak references because a callback may add, remove or destroy
  // components while the list is being walked.
  std::vector<Ref<Component>> listeners;
  for (const auto& component : receiver.gameObject().components()) {
    listeners.emplace_back(component.get());
  }
  for (const Ref<Component>& ref : listeners) {
    Component* listener = ref.Get();
    // A callback may have destroyed the other collider, leaving nothing to pass to the remaining
    // listeners.
    if (!otherAlive) return;
    if (!listener || !listener->isActiveAndEnabled()) continue;
    switch (kind) {
      case Kind::Enter:
        listener->OnTriggerEnter(other);
        break;
      case Kind::Stay:
        listener->OnTriggerStay(other);
        break;
      case Kind::Exit:
        listener->OnTriggerExit(other);
        break;
    }
  }
}

}  // namespace Quorvel::Engine
