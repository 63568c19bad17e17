#pragma once
// The trigger-contact layer: a FrameSystem of FrameStage::Physics that owns the layer-collision
// matrix and, once per frame, finds which enabled colliders overlap and tells their components.
//
// Attaching: PhysicsWorld::Install(runtime) attaches the world if the runtime has none and
// returns it; a collider does this itself when it is first enabled, so scenes need not.
//
// Each step tests the volume each collider swept since the previous step (its box moving from
// where it was then to where it is now), so a fast note cannot pass through the gun unseen. A
// collider enabled since the last step sweeps nothing: it is tested where it stands, so a pooled
// object placed far from where it was does not drag a contact along the way.
//
// Contacts are between colliders on different objects whose layers meet. Within a step all
// exits are delivered first, then enters, then stays, so a hold that ends and one that begins
// in the same frame are seen in that order. Pairs go in a fixed order (by the colliders'
// creation), and within a pair the older collider's components hear first, each in component
// order; only components that are active and enabled hear. Callbacks may disable, deactivate,
// destroy and create objects: a contact ended meanwhile gets its exit at once and no later
// stay, and a side that never heard the enter never hears the exit.
// Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/SweptBox.h"

namespace Quorvel::Engine {

class Collider;

class PhysicsWorld : public FrameSystem {
 public:
  static constexpr int LayerCount = 32;

  static PhysicsWorld& Install(Runtime& runtime);

  PhysicsWorld();

  // Every pair of layers meets until told otherwise. Layers outside 0..31 are refused with a log
  // line, and a collider on such a layer meets nothing.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  void Step(float dt) override;

  std::size_t colliderCount() const { return m_colliders.size(); }
  std::size_t contactCount() const { return m_contacts.size(); }

 private:
  friend class Collider;

  // A pair of colliders on different objects, the older first. The ids (creation order) order
  // the contact list and find a contact again without touching a collider that may be gone.
  struct Contact {
    Collider* a;
    Collider* b;
    std::uint64_t idA;
    std::uint64_t idB;
    bool enteredA = false;  // a's components heard the enter (and have not yet heard the exit)
    bool enteredB = false;
  };
  struct Body {
    SweptBox sweep;
    Aabb hull;
    int layer;
  };
  enum class Kind { Enter, Stay, Exit };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  bool LayersMeet(int a, int b) const;
  void FindContacts(std::vector<Contact>& found);
  Contact* FindContact(std::uint64_t idA, std::uint64_t idB);
  void TellQueuedExits(const Collider* involving);
  void TellEnterOrStay(std::uint64_t idA, std::uint64_t idB, Kind kind);
  static void Tell(Collider& receiver, Collider& other, Kind kind);

  std::array<std::uint32_t, LayerCount> m_meets;
  std::vector<Collider*> m_colliders;
  std::vector<Contact> m_contacts;  // sorted by (idA, idB)
  // Ended contacts whose exits are being told; an entry with both flags clear has been told.
  // Every collider of an entry not yet told is still alive: removing a collider first tells
  // the queued exits that involve it.
  std::vector<Contact> m_exiting;
  int m_tellingDepth = 0;
  // Bodies by the start of their hull along the road (z), kept from step to step because it
  // changes little; rebuilt when colliders come or go.
  std::vector<std::size_t> m_order;
  // Scratch of Step.
  std::vector<Body> m_bodies;  // parallel to m_colliders
  std::vector<Contact> m_found;
  std::vector<Contact> m_next;
  std::vector<Contact> m_entering;
  std::vector<Contact> m_staying;
};

}  // namespace Quorvel::Engine
