/*
 * Composes an object's world position, rotation and scale from its local values and those of its
 * ancestors, and edits the hierarchy those values depend on. Reads recurse through parent() up to
 * the root and nothing is cached, so a changed ancestor shows at the next read. World setters go
 * the other way: they undo the parent's world transform and store a local value. SetParent joins
 * both halves, moving the owning pointer between child lists and then restoring world values
 * through the same setters.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Quorvel::Engine {

namespace {
// glm multiplies on the right, so a point is scaled first, then rotated, then moved. With scale 2,
// no rotation and p = (5,0,0), the point (1,0,0) goes to (7,0,0).
Matrix4 Trs(const Vector3& p, const Quaternion& q, const Vector3& s) {
  Matrix4 m = glm::translate(Matrix4(1.0f), p);
  m *= glm::mat4_cast(q);
  return glm::scale(m, s);
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = m_gameObject.m_parent;
  return p ? &p->m_transform : nullptr;
}

Matrix4 Transform::localToWorldMatrix() const {
  const Matrix4 local = Trs(m_localPosition, m_localRotation, m_localScale);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& world) {
  const Transform* p = parent();
  m_localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* p = parent();
  // Removes the parent's turn from the left: under a parent yawed 90 degrees, a world yaw of 120
  // is stored as 30.
  m_localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

// Multiplies scales axis by axis and ignores the rotations between levels, so under a rotated,
// unevenly scaled parent it can differ from the scale inside localToWorldMatrix().
Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * m_localScale : m_localScale;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // w = 1 makes the translation count; directions go through the rotation alone and keep their
  // length.
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::Self) {
    // The delta is turned into world axes but not scaled, so its length is in world units even
    // under a scaled parent.
    SetPosition(position() + rotation() * delta);
  } else {
    SetPosition(position() + delta);
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = Math::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left to turn about the world's.
    m_localRotation = m_localRotation * q;
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 dir = worldTarget - position();
  // A target at the object's own position gives no direction, and normalizing a zero vector would
  // yield NaN, so the rotation is left alone.
  if (glm::length(dir) < 1e-6f) return;
  // quatLookAtLH points +z at the target, as forward() reads it.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = m_gameObject;
  GameObject* target = newParent ? &newParent->m_gameObject : nullptr;
  if (target == self.m_parent) return;
  // A cycle would make every walk up the parents endless.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Error("Transform::SetParent: '" + self.name + "' cannot become a child of its own descendant");
    return;
  }
  // World values must be read before relinking, because afterwards parent() already answers with
  // the new parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  // Holds the object while it is in no list; dropping this pointer would destroy the object and
  // its subtree.
  std::unique_ptr<GameObject> owned;
  if (GameObject* old = self.m_parent) {
    auto it = std::find_if(old->m_children.begin(), old->m_children.end(),
                           [&](const auto& c) { return c.get() == &self; });
    owned = std::move(*it);
    old->m_children.erase(it);
  } else {
    owned = self.m_scene->TakeRoot(self);
  }
  if (target) {
    // The object becomes the last child of its new parent.
    target->m_children.push_back(std::move(owned));
    self.m_parent = target;
    self.SetSceneRecursive(*target->m_scene);
  } else {
    self.m_parent = nullptr;
    self.m_scene->AddRoot(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
    // Divides the new parent's scale out: a world scale of 6 under a parent of 2 is stored as 3.
    // An axis where the parent's scale is 0 takes the world value instead of dividing by zero.
    m_localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  // The new parent may be active where the old one was not, or the reverse; propagation runs only
  // if the effective state changed.
  const bool nowActive = self.m_activeSelf && self.ParentActive();
  if (nowActive != self.m_activeInHierarchy) Runtime::Current().PropagateActive(self, nowActive);
}

int Transform::childCount() const { return static_cast<int>(m_gameObject.m_children.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = m_gameObject.m_children;
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[static_cast<std::size_t>(index)]->m_transform;
}

// Walks one name per pass: "arm/hand" finds the child "arm", then "hand" below it. Among equal
// names the first child wins and later ones are not tried. An empty path answers nullptr, not this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    Transform* next = nullptr;
    for (const auto& child : at->m_gameObject.m_children) {
      if (child->name == head) {
        next = &child->m_transform;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  const GameObject& self = m_gameObject;
  const auto& list = self.m_parent ? self.m_parent->m_children : self.m_scene->rootObjects();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &self) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& self = m_gameObject;
  auto& list = self.m_parent ? self.m_parent->m_children : self.m_scene->m_roots;
  const int current = GetSiblingIndex();
  if (current < 0) return;
  // The index is the final place in the list. In [A, B, C], moving A to 2 first leaves [B, C],
  // then inserts at the end, giving [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  auto owned = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(
      (m_gameObject.m_parent ? m_gameObject.m_parent->m_children.size()
                             : m_gameObject.m_scene->rootObjects().size())) - 1);
}

// Counts a transform as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace Quorvel::Engine
