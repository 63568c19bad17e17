#pragma once
// The main-game HUD built in code: a portrait canvas (720 x 1280 reference) under the scene's
// root with the progress bar and its stars, lives, sprite-digit score, key slots, the shared
// place of the coin counter and the fever bar, grade banners, the perfect-combo counter, the
// broken-glass overlays and the tutorial hand; and, in the world, the closing fireworks.
// Pictures are drawn by code; rendering happens only when a render back end draws a frame.

#include <array>

namespace Quorvel::Engine {
class GameObject;
class ObjectPool;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class FerverTimeInUi;
class MainGameController;
class MainItemEffect;
class TimeAndStarUi;
class UIGameplay;

// Where the star images stand along the progress bar, as fractions of the chart's last note
// time: the star thresholds.
inline constexpr std::array<float, 3> MainGameHudStarMarks{0.3f, 0.6f, 0.9f};

struct MainGameHud {
  UIGameplay* ui = nullptr;
  MainItemEffect* effect = nullptr;
  TimeAndStarUi* progress = nullptr;
  FerverTimeInUi* fever = nullptr;
};

// The HUD's components are wired to each other, to the controller and to the pool (which holds
// the coin trail); the caller wires the spawn controller.
MainGameHud BuildMainGameHud(Engine::GameObject& root, MainGameController& controller,
                             Engine::ObjectPool& pool);

}  // namespace Quorvel::Tarvona
