#pragma once
// Base of the long-lived service components. Instance() returns the one live T: the recorded
// one, else the first active T found in the loaded scenes (the others' objects are destroyed),
// else a new object named after the type. When a T is created it records itself and survives
// scene loads, unless an older live instance exists, in which case its object is destroyed.

#include "engine/core/Objects.h"
#include "engine/core/TypeName.h"

namespace Quorvel {

template <class T>
class SingletonMono : public Engine::Component {
 public:
  static T* Instance();
  // The recorded instance if it is alive, without looking further or creating one.
  static T* Existing() { return m_instance.Get(); }

 protected:
  // The creation step. A subclass that overrides Awake calls this first and goes on only when
  // it returns true (false: this object is a duplicate and is being destroyed).
  bool RegisterSingleton();
  void Awake() override { RegisterSingleton(); }

  static inline Engine::Ref<T> m_instance;
};

template <class T>
T* SingletonMono<T>::Instance() {
  if (T* live = m_instance.Get()) return live;
  auto found = Engine::FindObjectsOfType<T>();
  if (found.empty()) {
    auto* object = Engine::GameObject::Create(Engine::TypeName<T>());
    T* created = object->template AddComponent<T>();
    if (!m_instance) {
      // Inside a scene build Awake waits; record the instance now so it is not made twice.
      m_instance = created;
      Engine::DontDestroyOnLoad(object);
    }
    return m_instance.Get();
  }
  m_instance = found.front();
  for (std::size_t i = 1; i < found.size(); ++i) Engine::Destroy(&found[i]->gameObject());
  return m_instance.Get();
}

template <class T>
bool SingletonMono<T>::RegisterSingleton() {
  T* self = static_cast<T*>(this);
  if (T* live = m_instance.Get(); live && live != self) {
    Engine::Destroy(&gameObject());
    return false;
  }
  m_instance = self;
  Engine::DontDestroyOnLoad(&gameObject());
  return true;
}

}  // namespace Quorvel
