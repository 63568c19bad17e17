#pragma once
// A group of faders shown and hidden together (one colour copy of a set of scenery or glows).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace Quorvel {

class FadeColorInObject;

class ChangeTreeColorGroup : public Engine::Component {
 public:
  std::vector<Engine::Ref<FadeColorInObject>> m_arrayTreeGroup;

  // Moves element i to where lastPosition[i] stands (where there is one), then fades all in.
  void FadeInTreeGroup(const std::vector<Engine::Ref<FadeColorInObject>>& lastPosition, float time);
  // Only while the group is active: fades out its active elements, then deactivates the group.
  void FadeOutTreeGroup(float time);
  void DisableTreeGroup();

 private:
  Engine::Coroutine FadeOutThenDisable(float time);
};

}  // namespace Quorvel
