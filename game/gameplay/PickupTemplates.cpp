/*
 * Builds the key, the coin and the coin's two particle effects, and enters them in the object
 * pool. The pictures are made once in PickupLook and shared by the builders of keys and coins, so
 * a spawned item costs no new painting. RegisterPickupTemplates ties this together: it registers
 * each builder as a template, adds missing pool entries and then initializes the pool.
 */
#include "game/gameplay/PickupTemplates.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/DespawnAfterSeconds.h"
#include "game/gameplay/TriggerCoin.h"

namespace Quorvel::Tarvona {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;

const Color kGold{1.0f, 0.82f, 0.28f, 1};
constexpr int kCoinFrames = 8;
constexpr int kCoinSize = 64;

// A gold coin turned about its upright axis: the face narrows to its rim and widens again.
std::shared_ptr<Engine::Sprite> CoinFrame(float turn) {
  auto texture = Engine::Texture2D::Create(kCoinSize, kCoinSize);
  // Half the width less a margin of two pixels: 30 for a 64 pixel picture.
  const float r = 0.5f * kCoinSize - 2;
  // The half width shrinks with the cosine of the turn. The floor of 2.5 keeps a coin seen edge-on
  // visible and keeps the division by a below from being one by zero.
  const float a = std::max(r * std::abs(std::cos(turn)), 2.5f);
  const float mid = 0.5f * kCoinSize;
  for (int row = 0; row < kCoinSize; ++row) {
    for (int col = 0; col < kCoinSize; ++col) {
      // Pixel centres are scaled so that the coin's edge lies at distance 1 from the middle,
      // whatever its width.
      const float x = (static_cast<float>(col) + 0.5f - mid) / a;
      const float y = (static_cast<float>(row) + 0.5f - mid) / r;
      const float d = (std::hypot(x, y) - 1) * a;  // roughly pixels from the edge
      // Softens the edge over one pixel: full cover from half a pixel inside, none from half a
      // pixel outside.
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0) continue;
      // A bright rim, a darker groove inside it and a light that slides across the face.
      const float rim = std::clamp(d + 4, 0.0f, 1.0f);
      // Strongest 8 pixels inside the edge and gone 1.5 pixels to either side of that.
      const float groove = std::clamp(1 - std::abs(d + 8) / 1.5f, 0.0f, 1.0f);
      const float shine = std::clamp(1 - std::abs(x + y * 0.4f + 0.35f) * 2.5f, 0.0f, 1.0f);
      // Plain face gets 0.8 of the gold. On the rim alone the light is 1.15, which would lift red
      // above 1, so the channels are capped below.
      const float light = 0.8f + 0.35f * rim + 0.5f * shine - 0.3f * groove;
      const Color c{std::min(kGold.r * light, 1.0f), std::min(kGold.g * light, 1.0f),
                    std::min(kGold.b * light, 1.0f), cover};
      texture->SetPixel(col, row, Engine::ToColor32(c));
    }
  }
  texture->Apply();
  return Engine::Sprite::Create(std::move(texture), {}, 64);
}

// The pictures shared by keys and coins. They live as long as a builder holding the shared pointer
// does.
struct PickupLook {
  std::vector<std::shared_ptr<Engine::Sprite>> coinFrames;
  std::shared_ptr<Engine::Sprite> glow = Engine::Pictures::Glow(64);
  std::shared_ptr<Engine::Sprite> key = Engine::Pictures::KeyIcon(96);

  PickupLook() {
    // Half a turn is enough, since the coin looks the same from behind. Steps are 22.5 degrees:
    // frame 0 is full face with half width 30, frame 2 has about 21 and frame 4 is edge-on at the
    // floor of 2.5.
    for (int i = 0; i < kCoinFrames; ++i)
      coinFrames.push_back(CoinFrame(Engine::Math::Pi * static_cast<float>(i) / kCoinFrames));
  }
};

// Adds a child with one camera-facing sprite, raised by y and scaled evenly by size. The parent
// owns the place in the hierarchy; the returned pointer is for further setup.
GameObject* Picture(GameObject& parent, const char* name, std::shared_ptr<Engine::Sprite> sprite,
                    Color color, float y, float size, Engine::BlendMode blend) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetLocalPosition({0, y, 0});
  object->transform().SetLocalScale(Engine::Vector3(size));
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->color = color;
  renderer->faceCamera = true;
  renderer->blend = blend;
  return object;
}

void BuildKey(const PickupLook& look, GameObject& o) {
  o.SetLayer(GameLayerConfig::Layer_Key_Item);
  // The collider stays at the key's origin, while the pictures stand one unit higher.
  o.AddComponent<Engine::Collider>()->SetSize({1, 1, 1});
  // It floats above the note it rides on.
  Picture(o, "Glow", look.glow, Engine::WithAlpha(kGold, 0.7f), 1.0f, 2.2f,
          Engine::BlendMode::Additive);
  Picture(o, "Key", look.key, kGold, 1.0f, 1.1f, Engine::BlendMode::Alpha);
}

void BuildCoin(const PickupLook& look, GameObject& o) {
  o.SetLayer(GameLayerConfig::Layer_Coin_Item);
  auto* collider = o.AddComponent<Engine::Collider>();
  collider->SetSize({1.2f, 1.2f, 1.2f});
  // The same height as the two pictures, so the touch area surrounds the coin that is seen.
  collider->SetCenter({0, 0.6f, 0});
  auto* trigger = o.AddComponent<TriggerCoin>();
  // Glow and face hang under one child, which gives TriggerCoin a single object for the whole
  // picture while the collider stays on the root.
  GameObject* shown = GameObject::Create("CoinSprite", &o.transform());
  Picture(*shown, "Glow", look.glow, Engine::WithAlpha(kGold, 0.45f), 0.6f, 1.8f,
          Engine::BlendMode::Additive);
  // Created without a sprite because the animator below supplies the frames.
  GameObject* face =
      Picture(*shown, "Face", nullptr, {1, 1, 1, 1}, 0.6f, 1.0f, Engine::BlendMode::Alpha);
  auto* spin = face->AddComponent<Engine::SpriteAnimator>();
  spin->target = face->GetComponent<Engine::SpriteRenderer>();
  spin->frames = look.coinFrames;
  Engine::SpriteClip clip{"spin", {}, 14, true};
  for (int i = 0; i < kCoinFrames; ++i) clip.frames.push_back(i);
  spin->clips = {std::move(clip)};
  // Runs after the clips are assigned, since it names one of them.
  spin->SetAnimation(0, "spin");
  trigger->m_coinSprite = shown;
}

// Settings common to both coin effects: gold particles of mixed size that fade to transparent
// gold. The callers set timing, speed and emission.
ParticleSystem* GoldParticles(GameObject& o, bool loop) {
  auto* particles = o.AddComponent<ParticleSystem>();
  particles->main.loop = loop;
  particles->main.startColor = kGold;
  particles->main.startSize = Engine::MinMax(0.15f, 0.4f);
  particles->main.maxParticles = 64;
  particles->colorOverLifetime.enabled = true;
  particles->colorOverLifetime.color = Engine::Gradient::Between(kGold, Engine::WithAlpha(kGold, 0));
  particles->sizeOverLifetime.enabled = true;
  return particles;
}

void BuildCoinBurst(GameObject& o) {
  ParticleSystem* particles = GoldParticles(o, false);
  particles->main.duration = 0.4f;
  particles->main.startLifetime = Engine::MinMax(0.25f, 0.45f);
  particles->main.startSpeed = Engine::MinMax(3, 7);
  particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
  // Nothing streams out; the 24 particles come in a single burst at time 0.
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 24}};
  // The longest particle lives 0.45 seconds, so the burst has faded before the object leaves at
  // 0.6.
  o.AddComponent<DespawnAfterSeconds>()->Seconds = 0.6f;
}

// Loops with no timer of its own, so whoever spawns it has to return it, as MainItemEffect does at
// the end of the coin's flight.
void BuildCoinTrail(GameObject& o) {
  ParticleSystem* particles = GoldParticles(o, true);
  particles->main.duration = 1;
  particles->main.startLifetime = 0.35f;
  particles->main.startSpeed = Engine::MinMax(0, 0.5f);
  // Particles stay where they were emitted while the object moves on, which is what draws the
  // trail.
  particles->main.simulationSpace = ParticleSystem::SimulationSpace::World;
  // At 60 a second and 0.35 seconds of life about 21 are alive at once, well under the cap of 64.
  particles->emission.rateOverTime = 60;
}

struct PickupItem {
  // A reference, so an item must not outlive the string it names; the items here last for one
  // call.
  const std::string& name;
  int preload;
  std::function<void(GameObject&)> build;
};

}  // namespace

void RegisterPickupTemplates(Engine::ObjectPool& pool) {
  auto look = std::make_shared<PickupLook>();
  const PickupItem items[] = {
      {VessiqConfig::KeyName, 2, [look](GameObject& o) { BuildKey(*look, o); }},
      {VessiqConfig::CoinName, 25, [look](GameObject& o) { BuildCoin(*look, o); }},
      {VessiqConfig::CoinFxName, 6, BuildCoinBurst},
      {VessiqConfig::CoinFxTrailName, 6, BuildCoinTrail},
  };
  for (const PickupItem& item : items) {
    const Engine::Template& prefab = Engine::Templates::Register("Prefabs/Items/" + item.name, item.build);
    // The pool entry points at the registered template instead of holding a copy. The check keeps
    // a repeated call from adding the same item twice.
    if (!pool.HasItem(prefab.name)) pool.items.push_back({&prefab, item.preload, true});
  }
  // Follows the loop so that the new entries are in the list when the pool sets itself up.
  pool.Initialize();
}

}  // namespace Quorvel::Tarvona
