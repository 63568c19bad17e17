#pragma once
// Base of everything that lives in a scene, and the weak handle that reads empty once its
// target is destroyed ("a destroyed object counts as absent").

#include <cstdint>
#include <memory>

namespace Quorvel::Engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t InstanceId() const { return m_instanceId; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<void> m_life;  // handles watch this; it dies with the object
  std::uint64_t m_instanceId;
};

// A checked, non-owning handle. Valid until the target's destruction (which a deferred
// Destroy performs at the end of the frame); from then on Get() returns nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) : m_life(other.m_life), m_target(other.m_target) {}

  void Reset(T* target = nullptr) {
    m_target = target;
    m_life = target ? std::weak_ptr<void>(static_cast<const Object*>(target)->m_life)
                    : std::weak_ptr<void>();
  }

  T* Get() const { return m_life.expired() ? nullptr : m_target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  std::weak_ptr<void> m_life;
  T* m_target = nullptr;
};

}  // namespace Quorvel::Engine
