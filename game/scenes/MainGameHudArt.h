#pragma once
// The main-game HUD's pictures, drawn by code when the scene is built: sprite digits set in the
// game's bold font with a coloured face and a dark outline, the shapes of the HUD, and
// cracked-glass overlays. Main thread only.

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace Quorvel::Engine {
class FontLibrary;
}

namespace Quorvel::Tarvona {

struct HudArt {
  std::vector<std::shared_ptr<Engine::Sprite>> scoreDigits;  // 0 to 9
  std::vector<std::shared_ptr<Engine::Sprite>> comboDigits;  // 0 to 9
  std::shared_ptr<Engine::Sprite> comboX;
  std::shared_ptr<Engine::Sprite> pill, circle, ring, glow, softBar;
  std::shared_ptr<Engine::Sprite> star, heart, coinFace;
  // Colours baked in, for images that swap sprites and keep a white tint.
  std::shared_ptr<Engine::Sprite> starLit, starFull, keyEmpty, keyFull;
  std::array<std::shared_ptr<Engine::Sprite>, 3> crackedGlass;
};

// Digits come out empty (nullptr) when the font cannot be opened.
HudArt DrawHudArt(Engine::FontLibrary& fonts);

}  // namespace Quorvel::Tarvona
