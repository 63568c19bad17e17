/*
 * Builds note, gate and appear-effect objects in code from three flat colours and offers them to
 * an object pool. The two look structs create the meshes, materials, sprites and gradients once
 * per registration, and the build functions assemble an object from them on each call. The
 * registered builders hold the looks by shared pointer, so these assets live as long as a builder
 * that may still need them. Materials, sprites and gradients are filled in palette order, so one
 * index means the same colour in each list.
 */
#include "game/gameplay/PlainNoteTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/ColorBoundary.h"
#include "game/gameplay/DespawnAfterSeconds.h"

namespace Quorvel::Tarvona {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Gradient;
using Engine::ParticleSystem;

// One colour per note colour (and per theme slot, which a plain game maps one to one).
const std::array<Color, 3> kPalette{
    {{1.0f, 0.3f, 0.4f, 1}, {0.2f, 0.8f, 1.0f, 1}, {1.0f, 0.85f, 0.2f, 1}}};

// Runs each palette colour from its own alpha of 1 down to 0 with the RGB unchanged, so a trail
// thins out without shifting hue.
std::vector<Gradient> FadingGradients() {
  std::vector<Gradient> gradients;
  for (const Color& c : kPalette)
    gradients.push_back(Gradient::Between(c, Engine::WithAlpha(c, 0)));
  return gradients;
}

// The loop flag decides how the child emits: a looping system lives on the rate per second, while
// a one-shot lasts 0.5 s and adds a burst of 16 at time 0. With a rate of 0, as for the gate's
// "Switch", that burst is its whole output.
ParticleSystem* AddParticles(GameObject& parent, const char* name, bool loop, float rate) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->main.loop = loop;
  particles->main.duration = loop ? 1.0f : 0.5f;
  particles->main.startSpeed = Engine::MinMax(0.5f, 2.0f);
  particles->main.startSize = Engine::MinMax(0.2f, 0.5f);
  particles->main.maxParticles = 64;
  particles->emission.rateOverTime = rate;
  if (!loop) particles->emission.bursts = {{0, 16}};
  return particles;
}

struct NoteLook {
  std::shared_ptr<Engine::Mesh> mesh = Engine::Mesh::Box({1.2f, 1.2f, 1.2f});
  std::vector<std::shared_ptr<Engine::Material>> materials;
  std::vector<Gradient> trails = FadingGradients();

  NoteLook() {
    for (const Color& c : kPalette) {
      auto material = Engine::Material::Create(c);
      material->emission = c;
      material->glow = 2.2f;
      materials.push_back(std::move(material));
    }
  }
};

// The Box and the collider sit on the root and the drawn cube on a child, so the picture and the
// contact are separate objects. The mesh and materials are shared by the notes built from this
// look; changing one of them changes those notes together.
void BuildNote(const NoteLook& look, GameObject& o) {
  auto* box = o.AddComponent<Box>();
  auto* collider = o.AddComponent<Engine::Collider>();
  collider->SetSize({1, 1, 1});
  box->m_noteCollider = collider;

  GameObject* head = GameObject::Create("DynamicObject", &o.transform());
  auto* renderer = head->AddComponent<Engine::MeshRenderer>();
  renderer->mesh = look.mesh;
  // A new note wears the first palette colour; the whole list goes to the Box below, so it can be
  // recoloured later.
  renderer->material = look.materials.front();
  box->DynamicObject = head;
  box->m_boxMeshRenderer = renderer;
  box->m_arrayBoxMats = look.materials;

  box->m_particleTrailEffect = AddParticles(o, "Trail", true, 40);
  box->m_particleLight = AddParticles(o, "Light", true, 10);
  box->m_arrayColorForTrail = look.trails;
}

struct GateLook {
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  std::vector<Gradient> gradients = FadingGradients();

  GateLook() {
    for (const Color& c : kPalette) {
      auto texture = Engine::Texture2D::Create(8, 8, Engine::ToColor32(Engine::WithAlpha(c, 0.6f)));
      sprites.push_back(Engine::Sprite::Create(texture, {}, 8));
    }
  }
};

// The gate carries a Box beside its collider because PlayerTriger looks for a Box on whatever the
// gun touches and ignores the contact without one.
void BuildGate(const GateLook& look, GameObject& o) {
  auto* box = o.AddComponent<Box>();
  auto* boundary = o.AddComponent<ColorBoundary>();
  auto* collider = o.AddComponent<Engine::Collider>();
  // The extra 1 puts half a unit beyond each limit on a centred gate, so a gun at the road's edge
  // still meets it: limits of -2 and 2 would give a width of 5.
  const float width = VessiqConfig::RightPosLimit - VessiqConfig::LeftPosLimit + 1;
  collider->SetSize({width, 2, 0.5f});
  box->m_noteCollider = collider;
  box->m_colorBoundary = boundary;

  GameObject* wall = GameObject::Create("Wall", &o.transform());
  wall->transform().SetLocalScale({width, 2, 1});
  auto* sprite = wall->AddComponent<Engine::SpriteRenderer>();
  sprite->sprite = look.sprites.front();
  boundary->m_spriteSwitchColor = sprite;
  boundary->Sprites = look.sprites;
  boundary->m_gradientSwitchColor = look.gradients;
  boundary->m_particleSwitchColor = AddParticles(o, "Switch", false, 0);
  boundary->m_particleSwitchColorWall = AddParticles(o, "SwitchWall", true, 20);
}

void BuildAppearEffect(GameObject& o) {
  auto* particles = o.AddComponent<ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.4f;
  particles->main.startLifetime = 0.4f;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 24}};
  // The burst comes at time 0 and its particles live 0.4 s, so 0.6 s leaves 0.2 s to spare before
  // the object goes.
  o.AddComponent<DespawnAfterSeconds>()->Seconds = 0.6f;
}

struct PlainItem {
  std::string path;
  int preload;
  std::function<void(GameObject&)> build;
};

}  // namespace

void RegisterPlainNoteTemplates(Engine::ObjectPool& pool) {
  auto note = std::make_shared<NoteLook>();
  auto gate = std::make_shared<GateLook>();
  const PlainItem items[] = {
      {"Prefabs/Notes/Cube", 40, [note](GameObject& o) { BuildNote(*note, o); }},
      {"Prefabs/Notes/Color_Boundary", 4, [gate](GameObject& o) { BuildGate(*gate, o); }},
      {"Prefabs/Effects/" + VessiqConfig::BoxAppear, 16, BuildAppearEffect},
  };
  // Each template is registered even if the pool already has an item of that name, since the name
  // to test comes from the registered template. An existing pool item is left as it is. The pool
  // keeps a pointer to the template, so the template must outlive the pool's use of it.
  for (const PlainItem& item : items) {
    const Engine::Template& prefab = Engine::Templates::Register(item.path, item.build);
    if (!pool.HasItem(prefab.name)) pool.items.push_back({&prefab, item.preload, true});
  }
  // Comes after the loop so that the items just added are in the list when the pool creates its
  // instances.
  pool.Initialize();
}

}  // namespace Quorvel::Tarvona
