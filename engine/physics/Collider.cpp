/*
 * Joins the physics world when enabled and leaves it when disabled or destroyed; the world
 * pointer, cleared on leaving, prevents a second removal.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Quorvel::Engine {

Collider::~Collider() {
  if (m_world) m_world->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Install(Runtime::Current()).Add(*this); }

void Collider::OnDisable() {
  if (m_world) m_world->Remove(*this);
}

}  // namespace Quorvel::Engine
