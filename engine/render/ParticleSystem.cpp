/*
 * Moves a pool of particles forward by the frame time and submits the visible ones as billboards.
 * Play restarts the clock and emission; each Simulate step ages and moves the living, then adds
 * new ones by rate and by bursts through Emit. m_emitting tells whether the system still produces
 * particles by itself, while m_playing lasts until the final one has died. Random draws advance
 * m_state, which Play and Emit seed through Awake if that has not happened yet.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DefaultSprites.h"
#include "engine/render/WorldBatch.h"

namespace Quorvel::Engine {

namespace {
constexpr float kGravity = 9.81f;
}

float ParticleSystem::RandomValue() {
  // xorshift32: small, fast and the same on every platform.
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
  // Xorshift never leaves zero, so the seed made from the id has its lowest bit set.
  m_state =
      randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(InstanceId() * 2654435761u) | 1u;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Play() {
  if (m_state == 0) Awake();
  m_playing = true;
  m_emitting = true;
  m_time = 0;
  m_emitDebt = 0;
  // The interval excludes its start, so beginning at -1 lets bursts at time 0 fire at once.
  RunBursts(-1, 0);
}

void ParticleSystem::Stop(bool clear) {
  m_emitting = false;
  if (clear) Clear();
  if (m_particles.empty()) m_playing = false;
}

void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Emit(int count) {
  if (m_state == 0) Awake();
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
  Particle p;
  Vector3 direction{0, 0, 1};
  Vector3 offset{0};
  switch (shape.shapeType) {
    case ShapeType::Point:
      break;
    case ShapeType::Sphere: {
      // A uniform z with a uniform angle spreads directions evenly over the sphere.
      const float z = RandomValue() * 2 - 1, a = RandomValue() * 2 * Math::Pi;
      const float r = std::sqrt(std::max(0.0f, 1 - z * z));
      direction = {r * std::cos(a), r * std::sin(a), z};
      offset = direction * shape.radius * RandomValue();
      break;
    }
    case ShapeType::Cone: {
      // The square root spreads points evenly over the disc instead of crowding the centre. The
      // same point sets the tilt: at the centre a particle leaves straight along +z, at the rim at
      // the full cone angle.
      const float a = RandomValue() * 2 * Math::Pi, d = std::sqrt(RandomValue());
      const Vector2 disc{std::cos(a) * d, std::sin(a) * d};
      offset = Vector3(disc * shape.radius, 0);
      const float spread = std::tan(shape.angle * Math::Deg2Rad);
      direction = glm::normalize(Vector3(disc * spread, 1));
      break;
    }
    case ShapeType::Box:
      offset =
          (Vector3(RandomValue(), RandomValue(), RandomValue()) - Vector3(0.5f)) * shape.boxSize;
      break;
  }
  p.velocity = direction * Draw(main.startSpeed);
  p.position = offset;
  if (main.simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(offset);
    p.velocity = t.TransformDirection(p.velocity);
  }
  // Render divides age by lifetime, so it must stay above zero.
  p.lifetime = std::max(Draw(main.startLifetime), 1e-3f);
  p.size = Draw(main.startSize);
  p.rotation = Draw(main.startRotation) * Math::Deg2Rad;
  m_particles.push_back(p);
}

void ParticleSystem::RunBursts(float from, float to) {
  for (const Burst& burst : emission.bursts) {
    // Excluding from and including to makes a burst on the border between two steps fire once.
    if (burst.time > from && burst.time <= to) Emit(burst.count);
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Simulate(float dt) {
  dt *= main.simulationSpeed;
  if (dt <= 0) return;
  // Particles born in this step start young, so age the living ones first.
  const Vector3 gravity{0, -kGravity * main.gravityModifier * dt, 0};
  for (std::size_t i = 0; i < m_particles.size();) {
    Particle& p = m_particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is aged in this pass
      // too. Order is not kept.
      p = m_particles.back();
      m_particles.pop_back();
      continue;
    }
    p.velocity += gravity;
    p.position += p.velocity * dt;
    ++i;
  }
  if (m_emitting) {
    if (emission.enabled) {
      // The fraction carries over: at rate 25 and steps of 0.1, the first owes 2.5 and emits 2,
      // the next owes 3 and emits 3.
      m_emitDebt += emission.rateOverTime * dt;
      const int count = static_cast<int>(m_emitDebt);
      m_emitDebt -= static_cast<float>(count);
      Emit(count);
    }
    float from = m_time;
    float to = m_time + dt;
    // With a duration of 5, a step of 0.2 from 4.9 fires bursts up to 5, then wraps to 0.1 and
    // fires those from 0 to 0.1. The loop covers steps longer than a whole cycle.
    while (main.duration > 0 && to >= main.duration) {
      if (emission.enabled) RunBursts(from, main.duration);
      if (!main.loop) {
        m_emitting = false;
        break;
      }
      to -= main.duration;
      from = -1;  // the next cycle's bursts at time 0 are due too
    }
    if (m_emitting && emission.enabled) RunBursts(from, to);
    m_time = m_emitting ? to : main.duration;
  }
  if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::Render(WorldBatch& batch) const {
  if (m_particles.empty()) return;
  const Sprite* picture = sprite ? sprite.get() : DefaultSprites::Glow().get();
  const bool local = main.simulationSpace == SimulationSpace::Local;
  const Matrix4 toWorld = local ? transform().localToWorldMatrix() : Matrix4(1);
  // Billboards take one uniform scale, the object's x scale.
  const float scale = local ? transform().lossyScale().x : 1.0f;
  for (const Particle& p : m_particles) {
    const float t = p.age / p.lifetime;
    Color c = main.startColor;
    if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(t);
    if (c.a <= 0) continue;
    float size = p.size * scale;
    if (sizeOverLifetime.enabled)
      size *= Math::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
    const Vector3 position = local ? Vector3(toWorld * Vector4(p.position, 1)) : p.position;
    batch.AddSpriteBillboard(position, Vector2(size), p.rotation, ToColor32(c), picture, blend);
  }
}

}  // namespace Quorvel::Engine
