#pragma once
// A player for tests and headless autoplay that plays through the touch path: it puts one
// finger down when the game is ready and moves it each frame, feeding the input system as a
// finger would. Hit steers the gun to the next live note (held long notes included) and keeps
// it clear of side notes; Idle never moves after the first touch; SideNote steers into the next
// side note. It reads the game as a player sees it: the notes on the road and where the gun is.
// Its moves take effect in the next frame. Main thread only.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Collider;
class InputSystem;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class BoxSpawner;
class BoxSpawnerController;
class PlayerController;
class PlayerTriger;

class ScriptedPlayer : public Engine::Component {
 public:
  enum class Mode { Hit, Idle, SideNote };

  Mode PlayMode = Mode::Hit;
  float FingerSpeed = 8;  // world units a second of finger travel, at the steering depth

  // Set by whoever adds the player.
  Engine::Ref<BoxSpawner> m_boxSpawner;
  Engine::Ref<BoxSpawnerController> m_boxSpawnerController;
  Engine::Ref<PlayerController> m_playerController;
  Engine::Ref<PlayerTriger> m_playerTriger;
  Engine::Ref<Engine::Collider> m_gunCollider;

  // Finds the play objects of the active scene; false when one is missing.
  bool WireFromScene();

  void LateUpdate() override;

  Engine::Vector2 FingerPosition() const { return m_finger; }

 private:
  // A trigger's world-aligned extent on the road (objects of play are not turned).
  struct Extent {
    float minX, maxX, minZ, maxZ;
    float CentreX() const { return 0.5f * (minX + maxX); }
    float HalfWidth() const { return 0.5f * (maxX - minX); }
  };
  // A note that can still be touched.
  struct LiveNote {
    int layer;  // long notes count as ordinary ones
    Extent extent;
  };

  void GatherLiveNotes();
  std::optional<float> NextTargetX(int layer, const Extent& gun) const;
  float ClearOfSideNotes(const Extent& gun, float goal) const;
  Engine::InputSystem* Input() const;

  std::vector<LiveNote> m_live;
  Engine::Vector2 m_finger{0, 0};
  bool m_pressed = false;
};

}  // namespace Quorvel::Tarvona
