#pragma once
// A particle emitter drawn as camera-facing quads. Modules are plain fields that game code and
// themes set directly (duration, start lifetime, max particles, colour over lifetime, ...).
// Particles advance in Update by the frame time. With Local simulation they follow the
// object; with World they stay where they were emitted. Each system draws from its own
// seeded generator, so effects never disturb the game's random sequence.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Quorvel::Engine {

struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float value) : min(value), max(value) {}
  MinMax(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Renderer {
 public:
  enum class SimulationSpace { Local, World };
  enum class ShapeType { Point, Sphere, Cone, Box };

  struct MainModule {
    float duration = 5;
    bool loop = true;
    MinMax startLifetime{1};
    MinMax startSpeed{5};
    MinMax startSize{0.5f};
    MinMax startRotation{0};  // degrees
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;  // times 9.81 units/s² downwards
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool playOnAwake = true;
    float simulationSpeed = 1;
  };
  struct Burst {
    float time = 0;
    int count = 10;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    ShapeType shapeType = ShapeType::Cone;
    float angle = 25;  // cone half-angle, degrees; particles leave along +z
    float radius = 0.5f;
    Vector3 boxSize{1, 1, 1};
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1, end = 0;  // multipliers of the start size
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  std::shared_ptr<Sprite> sprite;  // the default soft glow when empty
  BlendMode blend = BlendMode::Additive;
  std::uint32_t randomSeed = 0;  // 0: seeded from the object's id

  // Starts emitting from the beginning of the duration (existing particles live on).
  void Play();
  // Stops emitting; live particles finish their lives unless `clear` is set.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  void Simulate(float dt);

  bool isPlaying() const { return m_playing; }
  bool isEmitting() const { return m_emitting; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  float time() const { return m_time; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Render(WorldBatch& batch) const override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0;
  };
  float RandomValue();
  float Draw(const MinMax& range) { return range.min + (range.max - range.min) * RandomValue(); }
  void EmitOne();
  void RunBursts(float from, float to);

  std::vector<Particle> m_particles;
  std::uint32_t m_state = 0;
  float m_time = 0;
  float m_emitDebt = 0;
  bool m_playing = false;
  bool m_emitting = false;
};

}  // namespace Quorvel::Engine
