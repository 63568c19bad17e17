#pragma once
// Gives a pooled effect back to its pool a fixed time after each time it becomes active. An
// effect deactivated early (with the note it rides on) starts its time again when it is next
// active.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class ObjectPool;
}

namespace Quorvel::Tarvona {

class DespawnAfterSeconds : public Engine::Component {
 public:
  float Seconds = 1;
  // Set by whoever spawns the effect; without a pool the effect is only deactivated.
  Engine::Ref<Engine::ObjectPool> m_objectPool;

  void OnEnable() override;

 private:
  Engine::Coroutine ReturnLater();
};

}  // namespace Quorvel::Tarvona
