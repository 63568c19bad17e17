#pragma once
// A box trigger volume on its object's layer. While it is enabled and its object is active, the
// physics world tests it against every other such collider on a layer that meets its own, and
// the components of both objects hear OnTriggerEnter, OnTriggerStay and OnTriggerExit.
//
// The box is given in the object's local space (centre and size, both changeable at any time)
// and follows the object's transform; the world tests the world-aligned box around it.
// Disabling the collider, deactivating or destroying its object ends its contacts at once: the
// exits are delivered before the call that caused them returns.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/SweptBox.h"

namespace Quorvel::Engine {

class PhysicsWorld;

class Collider final : public Component {
 public:
  ~Collider() override;

  const Vector3& center() const { return m_center; }
  void SetCenter(const Vector3& center) { m_center = center; }
  const Vector3& size() const { return m_size; }
  void SetSize(const Vector3& size) { m_size = size; }

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;

  Vector3 m_center{0, 0, 0};
  Vector3 m_size{1, 1, 1};
  // Bookkeeping of the world while the collider is in it.
  PhysicsWorld* m_world = nullptr;
  std::size_t m_slot = 0;
  bool m_hasPrevious = false;  // false until the first step after entering the world
  Aabb m_previous;             // the box at the last step
};

}  // namespace Quorvel::Engine
