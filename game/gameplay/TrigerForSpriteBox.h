#pragma once
// The miss line a little behind the gun: a live note that reaches it was missed and costs a
// life (a long note only when it is not being held). Every 0.2 s it also returns the notes that
// have passed it to the pool. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Tarvona {

class BoxSpawner;
class MainItemEffect;
class PlayerTriger;

class TrigerForSpriteBox : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<BoxSpawner> m_boxSpawner;
  Engine::Ref<PlayerTriger> m_playerTriger;
  Engine::Ref<MainItemEffect> m_mainItemEffect;

  void OnTriggerEnter(Engine::Collider& other) override;
  void Update() override;

 private:
  void MissedNote();

  float m_timeStep = 0;
};

}  // namespace Quorvel::Tarvona
