#pragma once
// A reacting part of a theme (road lights, border, background, scenery groups, fever effects).
// The theme calls these on every part in list order; `index` is a colour-scheme index. Each
// does nothing unless the part overrides it.

#include "engine/core/Component.h"

namespace Quorvel::Engine {
class Transform;
}

namespace Quorvel {

class ThemeDisplay : public Engine::Component {
 public:
  virtual void InitReference(Engine::Transform& /*camera*/) {}
  virtual void InitFirstColor(int /*index*/) {}
  virtual void SetParrentIsRoad(Engine::Transform& /*parent*/) {}
  virtual void ExcuteFerverTime(float /*time*/) {}
  virtual void StartChangeColor(int /*index*/) {}
  virtual void StartShowEffect(int /*index*/) {}
  virtual void OnPlayerHitBox(int /*index*/) {}
  virtual void StopFerverTime() {}
};

}  // namespace Quorvel
