/*
 * Ties a component to its object and the runtime: a changed enabled flag becomes an activation or
 * deactivation, and coroutines go to the runtime's scheduler with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Quorvel::Engine {

Component::~Component() {
  // A component may be destroyed after the runtime, when there is no registry left to leave.
  if (Runtime::Exists()) Runtime::Current().Unregister(*this);
}

Transform& Component::transform() const { return m_gameObject->transform(); }

bool Component::isActiveAndEnabled() const {
  return m_enabled && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // Under an inactive object only the flag changes, and no activation or deactivation is due.
  if (!m_gameObject->activeInHierarchy()) return;
  Runtime& runtime = Runtime::Current();
  if (enabled) {
    if (runtime.Building()) {
      runtime.m_pendingActivation.emplace_back(this);
    } else {
      runtime.Activate(*this);
    }
  } else {
    runtime.Deactivate(*this);
  }
}

CoroutineId Component::StartCoroutine(Coroutine coroutine) {
  return Runtime::Current().Coroutines().Start(std::move(coroutine), this);
}

void Component::StopCoroutine(CoroutineId id) { Runtime::Current().Coroutines().Stop(id); }

void Component::StopAllCoroutines() { Runtime::Current().Coroutines().StopAll(this); }

}  // namespace Quorvel::Engine
