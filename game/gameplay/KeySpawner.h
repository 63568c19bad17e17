#pragma once
// Keys for the chest ride on an occasional note; the player holds at most three.

#include "engine/core/Component.h"

namespace Quorvel::Tarvona {

class KeySpawner : public Engine::Component {
 public:
  bool m_canDropKey = true;  // the player holds fewer than three keys

  void Start() override;
  void CollectKey();
};

}  // namespace Quorvel::Tarvona
