#pragma once
// Position, rotation and scale of a GameObject, local to its parent, and the hierarchy itself.
// World values are computed from the parent chain when read.

#include <string_view>

#include "engine/core/Math.h"

namespace Quorvel::Engine {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : m_gameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return m_gameObject; }

  const Vector3& localPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& p) { m_localPosition = p; }
  const Quaternion& localRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& q) { m_localRotation = q; }
  const Vector3& localScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& s) { m_localScale = s; }
  Vector3 localEulerAngles() const { return Math::EulerAngles(m_localRotation); }
  void SetLocalEulerAngles(const Vector3& degrees) { m_localRotation = Math::Euler(degrees); }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

  // Hierarchy. With worldPositionStays the world position, rotation and scale are kept;
  // otherwise the local values are kept and the world values follow the new parent.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'. nullptr when absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;

 private:
  GameObject& m_gameObject;
  Vector3 m_localPosition{0, 0, 0};
  Quaternion m_localRotation{1, 0, 0, 0};
  Vector3 m_localScale{1, 1, 1};
};

}  // namespace Quorvel::Engine
