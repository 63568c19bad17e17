#pragma once
// The glow beside the road that flashes on each hit, one glow group per colour scheme.

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel {

class ChangeTreeColorGroup;

class ChangeBorderOnHitManager : public ThemeDisplay {
 public:
  std::vector<Engine::Ref<ChangeTreeColorGroup>> m_treeGroup;  // per colour scheme
  float m_timeIn = 0.5f;
  float m_holdDuration = 0.5f;
  float m_timeOut = 0.5f;

  void Awake() override;
  void Start() override;
  void OnPlayerHitBox(int index) override;
  void StartChangeColor(int index) override;

 private:
  Engine::Coroutine Flash(Engine::Ref<ChangeTreeColorGroup> group);

  int m_countOfTreeGroup = 0;
};

}  // namespace Quorvel
