#pragma once
// On each coin of the closing formation: the gun's touch hides the coin's picture (the gun's
// trigger counts it). Once the gun has left it the coin can no longer be touched, so a gun
// that swings out and back over a hidden coin does not count it twice. Every use from the pool
// starts shown and touchable. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Collider;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class TriggerCoin : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> m_coinSprite;  // the coin's picture object

  void OnEnable() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  bool m_touched = false;
};

}  // namespace Quorvel::Tarvona
