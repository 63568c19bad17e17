/*
 * Registers builders for a theme's note, gate and hit effects and returns them as pool entries.
 * RegisterThemeNoteTemplates turns slot numbers into colours and makes the meshes, materials and
 * pictures once; the builders capture these and put an object together from them. Notes of one
 * theme therefore start with the same material objects, and changing one changes it for all. The
 * note lists and hit effects run in note colour order, the gate's lists in slot order.
 */
#include "game/scenery/ThemeNoteTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/ColorBoundary.h"
#include "game/gameplay/DespawnAfterSeconds.h"
#include "game/scenery/LongNoteBody.h"
#include "game/scenery/ThemeData.h"
#include "game/scenery/ThemePictures.h"

namespace Quorvel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Gradient;
using Engine::ParticleSystem;
using Tarvona::Box;

constexpr int kNotePreload = 40;
constexpr int kGatePreload = 4;
constexpr int kEffectPreload = 8;
constexpr float kGateHeight = 1.8f;

// What all notes of one theme have in common. An empty mesh marks the disc shape, and
// BuildThemeNote then uses the pictures instead.
struct ThemeNoteLook {
  std::string shape;
  std::shared_ptr<Engine::Mesh> mesh;
  Engine::Vector3 offset{0, 0, 0};  // of the head, so tall shapes stand on the road
  std::vector<std::shared_ptr<Engine::Material>> materials;  // per note colour
  std::vector<std::shared_ptr<Engine::Sprite>> discs;        // per note colour
  std::vector<Gradient> trails;                              // per note colour
  std::vector<Color> colors;                                 // per note colour
  std::shared_ptr<Engine::Material> body;                    // of a long note's bar
};

ThemeNoteLook MakeThemeNoteLook(const ThemeData& data, const std::vector<Color>& noteColors) {
  ThemeNoteLook look;
  look.shape = data.Note.Shape;
  look.colors = noteColors;
  look.body = Engine::Material::Create({1, 1, 1, 1});
  look.body->unlit = true;
  look.body->doubleSided = true;
  look.body->blend = Engine::BlendMode::Additive;
  // Notes cross the road in well under a second: they are drawn larger than their trigger box
  // so they read at a glance.
  if (look.shape == "Slab") {
    // With a mesh centred on its origin, the slab spans heights -0.425 to 0.025 after its offset,
    // the pillar -0.5 to 1.3 and the cube -0.5 to 0.7; the unit trigger box starts at -0.5. Change
    // a height and its offset together.
    look.mesh = Engine::Mesh::Box({1.9f, 0.45f, 0.7f});
    look.offset = {0, -0.2f, 0};
  } else if (look.shape == "Pillar") {
    look.mesh = Engine::Mesh::Box({0.8f, 1.8f, 0.8f});
    look.offset = {0, 0.4f, 0};
  } else if (look.shape == "Disc") {
    look.offset = {0, 0.35f, 0};
  } else {
    // Also taken for a shape name that is none of the above, so a misspelt one gives cubes.
    look.mesh = Engine::Mesh::Box({1.2f, 1.2f, 1.2f});
    look.offset = {0, 0.1f, 0};
  }
  for (const Color& c : noteColors) {
    auto material = Engine::Material::Create(c);
    material->emission = Engine::WithAlpha(c, 0.9f);
    material->glow = data.Note.Glow;
    look.materials.push_back(std::move(material));
    // 128 pixels at 64 per unit make a picture 2 units across, glow included; the solid disc in it
    // is 1.2 units.
    look.discs.push_back(ThemePictures::GlowingDisc(128, c, 64));
    // Fading to the same colour at alpha 0, not to black, keeps the hue to the end.
    look.trails.push_back(Gradient::Between(c, Engine::WithAlpha(c, 0)));
  }
  return look;
}

// Puts the system on a child object, so it can be switched apart from its parent. A rate of 0
// leaves emission to bursts the caller adds.
ParticleSystem* AddNoteParticles(GameObject& parent, const char* name, const Color& color,
                                 float rate) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->main.duration = 1;
  particles->main.startSpeed = Engine::MinMax(0.5f, 2.0f);
  particles->main.startSize = Engine::MinMax(0.2f, 0.5f);
  particles->main.startColor = color;
  particles->main.maxParticles = 64;
  particles->emission.rateOverTime = rate;
  return particles;
}

void BuildThemeNote(const ThemeNoteLook& look, GameObject& o) {
  auto* box = o.AddComponent<Box>();
  auto* collider = o.AddComponent<Engine::Collider>();
  collider->SetSize({1, 1, 1});
  box->m_noteCollider = collider;

  GameObject* head = GameObject::Create("DynamicObject", &o.transform());
  // The offset goes on the head, not the root, so the trigger box stays where it is.
  head->transform().SetLocalPosition(look.offset);
  box->DynamicObject = head;
  if (look.mesh) {
    auto* renderer = head->AddComponent<Engine::MeshRenderer>();
    renderer->mesh = look.mesh;
    // front() needs at least one note colour; LoadThemeData turns down themes with fewer than
    // three.
    renderer->material = look.materials.front();
    box->m_boxMeshRenderer = renderer;
    box->m_arrayBoxMats = look.materials;
  } else {
    auto* sprite = head->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = look.discs.front();
    sprite->faceCamera = true;
    // A disc stands up from the road: it sorts at its foot, so the road just in front of it
    // does not cut its lower half.
    sprite->depthBias = -1.5f;
    box->m_boxSpriteRender = sprite;
    box->m_arraysBox = look.discs;
  }
  // The light shines only with the trail, that is while a long note is on the road.
  ParticleSystem* trail = AddNoteParticles(o, "Trail", {1, 1, 1, 1}, 40);
  box->m_particleTrailEffect = trail;
  box->m_particleLight = AddNoteParticles(trail->gameObject(), "Light", {1, 1, 1, 1}, 10);
  box->m_arrayColorForTrail = look.trails;

  GameObject* bar = GameObject::Create("Body", &trail->transform());
  // The renderer gets no mesh here, as LongNoteBody makes its own and draws it through the
  // renderer set below.
  auto* barRenderer = bar->AddComponent<Engine::MeshRenderer>();
  barRenderer->material = look.body;
  auto* body = bar->AddComponent<LongNoteBody>();
  body->m_box = box;
  body->m_renderer = barRenderer;
  body->m_colors = look.colors;
}

void BuildThemeGate(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites,
                    const std::vector<Gradient>& gradients, GameObject& o) {
  auto* box = o.AddComponent<Box>();
  auto* boundary = o.AddComponent<Tarvona::ColorBoundary>();
  auto* collider = o.AddComponent<Engine::Collider>();
  // One unit wider than the span between the limits: for limits of -2 and 2 it would be 5.
  const float width = VessiqConfig::RightPosLimit - VessiqConfig::LeftPosLimit + 1;
  collider->SetSize({width, 2, 0.5f});
  box->m_noteCollider = collider;
  box->m_colorBoundary = boundary;

  GameObject* wall = GameObject::Create("Wall", &o.transform());
  wall->transform().SetLocalPosition({0, 0.6f, 0});
  auto* sprite = wall->AddComponent<Engine::SpriteRenderer>();
  sprite->sprite = sprites.front();
  const Engine::Vector2 picture = sprites.front()->worldSize();
  // Brings the picture to a set size whatever its pixels, one unit wider than the collider: the
  // 128 by 32 panel at 32 per unit is 4 by 1 units, so a collider width of 5 gives scales of 1.5
  // and 1.8.
  wall->transform().SetLocalScale({(width + 1) / picture.x, kGateHeight / picture.y, 1});
  boundary->m_spriteSwitchColor = sprite;
  boundary->Sprites = sprites;
  boundary->m_gradientSwitchColor = gradients;
  ParticleSystem* burst = AddNoteParticles(o, "Switch", {1, 1, 1, 1}, 0);
  // With no loop and a rate of 0, the burst of 24 is all that a play gives off.
  burst->main.loop = false;
  burst->emission.bursts = {{0, 24}};
  boundary->m_particleSwitchColor = burst;
  boundary->m_particleSwitchColorWall = AddNoteParticles(o, "SwitchWall", {1, 1, 1, 1}, 20);
}

void BuildHitEffect(const Color& color, GameObject& o) {
  auto* particles = o.AddComponent<ParticleSystem>();
  particles->main.loop = false;
  particles->main.duration = 0.4f;
  particles->main.startLifetime = Engine::MinMax(0.25f, 0.45f);
  particles->main.startSpeed = Engine::MinMax(3, 7);
  particles->main.startSize = Engine::MinMax(0.25f, 0.6f);
  particles->main.startColor = color;
  particles->shape.shapeType = ParticleSystem::ShapeType::Sphere;
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 20}};
  particles->colorOverLifetime.enabled = true;
  particles->colorOverLifetime.color = Gradient::Between(color, Engine::WithAlpha(color, 0));
  // Longer than the longest particle life of 0.45 s, so the last one has faded before the object
  // goes; raise both together.
  o.AddComponent<Tarvona::DespawnAfterSeconds>()->Seconds = 0.6f;
}

}  // namespace

Color SlotColor(const std::vector<Color>& slots, int slot) {
  // The sign is tested before the cast, as -1 would become a huge index.
  return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(slot)]
                                                            : Color{1, 1, 1, 1};
}

ThemePoolTemplates RegisterThemeNoteTemplates(const std::string& name, const ThemeData& data,
                                              const std::vector<Color>& slots) {
  std::vector<Color> noteColors;
  for (int slot : data.ListMainColorID) noteColors.push_back(SlotColor(slots, slot));
  // Held by shared_ptr so the builder keeps the look alive after this function returns, and
  // copying the builder does not copy the lists.
  auto note = std::make_shared<ThemeNoteLook>(MakeThemeNoteLook(data, noteColors));

  std::vector<std::shared_ptr<Engine::Sprite>> gateSprites;
  std::vector<Gradient> gateGradients;
  for (const Color& c : slots) {
    gateSprites.push_back(ThemePictures::GatePanel(128, 32, c, 32));
    gateGradients.push_back(Gradient::Between(c, Engine::WithAlpha(c, 0)));
  }
  // BuildThemeGate reads front() and divides by its size, so an empty slot list still needs one
  // picture.
  if (gateSprites.empty()) gateSprites.push_back(Engine::Pictures::Circle(16));

  const std::string folder = "Prefabs/Themes/" + name + "/";
  ThemePoolTemplates templates;
  templates.note = {
      &Engine::Templates::Register(folder + "Note_" + name,
                                   [note](GameObject& o) { BuildThemeNote(*note, o); }),
      kNotePreload};
  templates.gate = {&Engine::Templates::Register(folder + "Gate_" + name,
                                                 [gateSprites, gateGradients](GameObject& o) {
                                                   BuildThemeGate(gateSprites, gateGradients, o);
                                                 }),
                    kGatePreload};
  for (std::size_t i = 0; i < noteColors.size(); ++i) {
    const Color color = noteColors[i];
    // The index gives each effect its own name: for a theme X, Hit_X_0, then Hit_X_1. Two note
    // colours that use the same slot still get separate effects.
    templates.hitEffects.push_back(
        {&Engine::Templates::Register(folder + "Hit_" + name + "_" + std::to_string(i),
                                      [color](GameObject& o) { BuildHitEffect(color, o); }),
         kEffectPreload});
  }
  return templates;
}

}  // namespace Quorvel
