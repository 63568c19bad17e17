#pragma once
// The picture behind the road, one per colour scheme, cross-faded when the scheme changes.

#include <vector>

#include "engine/core/Object.h"
#include "game/scenery/ThemeDisplay.h"

namespace Quorvel {

class FadeColorInObject;

class ChangeBackGroundManager : public ThemeDisplay {
 public:
  std::vector<Engine::Ref<FadeColorInObject>> m_arrayThemes;  // per colour scheme
  int m_currentTheme = 0;

  void Awake() override;
  void InitFirstColor(int index) override;
  void StartChangeColor(int index) override;

 private:
  void FitToScreen();

  int countArrayThemes = 0;
};

}  // namespace Quorvel
