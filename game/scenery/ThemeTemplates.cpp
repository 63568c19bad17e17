/*
 * Registers a builder for each theme whose data loads and, when a builder runs, assembles that
 * theme's stage under the root object it is given. RegisterThemeTemplates reads the data up front;
 * the first build turns it into a ThemeAssets through MakeAssets, and later builds reuse those
 * meshes, materials and pictures. BuildTheme then has the Build functions create child objects and
 * collects their managers in ThemeEffects. Lists per colour scheme follow the order of
 * data.Schemes and lists per note colour that of ListMainColorID, so an index means the same
 * scheme or colour in each of them.
 */
#include "game/scenery/ThemeTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/DefaultSprites.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/gameplay/FerverTimeManager.h"
#include "game/scenery/BorderRoadManager.h"
#include "game/scenery/ChangeBackGroundManager.h"
#include "game/scenery/ChangeBorderOnHitManager.h"
#include "game/scenery/ChangeTreeColorGroup.h"
#include "game/scenery/EffectIntroTheme.h"
#include "game/scenery/FadeColorInObject.h"
#include "game/scenery/RoadGroupManager.h"
#include "game/scenery/RockGroupManager.h"
#include "game/scenery/RockMovement.h"
#include "game/scenery/ThemeData.h"
#include "game/scenery/ThemeEffects.h"
#include "game/scenery/ThemeNoteTemplates.h"
#include "game/scenery/ThemePictures.h"
#include "game/scenery/VfxLightRoadManager.h"

namespace Quorvel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Gradient;
using Engine::ParticleSystem;
using Engine::Vector3;

// The stage every theme dresses: a road 8 wide from just behind the gun to the sky.
constexpr float kRoadHalfWidth = 4;
// With the length below, the road runs from z = -20 to z = 680 and so ends 40 short of the sky at
// 720.
constexpr float kRoadStart = -20;
constexpr float kRoadLength = 700;
constexpr float kGroundWidth = 160;
constexpr float kSkyDistance = 720;
// The sky covers y from 60 - 140 = -80 to 200, which puts the road's level, y = 0, 80 above its
// bottom edge. kSkyHorizon is then 80 / 280, about 0.29, and follows when these two values change.
constexpr float kSkyCentre = 60;
constexpr float kSkyHeight = 280;
// Where the road's level meets the sky picture, as a fraction of its height from the bottom.
constexpr float kSkyHorizon = (kSkyHeight * 0.5f - kSkyCentre) / kSkyHeight;
// Posts stand at z = 0, 20 and so on up to 160 on either side.
constexpr int kPostsPerSide = 9;
constexpr float kPostSpacing = 20;

std::shared_ptr<Engine::Material> UnlitMaterial(const Color& color) {
  auto material = Engine::Material::Create(color);
  material->unlit = true;
  return material;
}

// The road of one colour scheme: a flat strip along z facing up, in columns of road and of
// lines (the lanes' edges and the road's borders) coloured in, and cut into segments along z so
// near notes draw over the road.
std::shared_ptr<Engine::Mesh> RoadMesh(const ThemeColorScheme& scheme) {
  // Each segment is 700 / 350 = 2 units long. With seven columns the mesh has 2450 quads and 9800
  // vertices.
  constexpr int kSegments = 350;
  const Color road = ColorOr(scheme.Road);
  const Color line = ColorOr(scheme.Lane);
  const float h = kRoadHalfWidth;
  struct Column {
    float from, to;
    Color color;
  };
  // The columns must join without gaps from -h to h, each starting where the one before ends. The
  // two inner lines, 0.1 wide, split the road into three lanes; the outer ones, 0.15 wide, are its
  // borders.
  const Column columns[] = {
      {-h, -h + 0.15f, line}, {-h + 0.15f, -1.3f, road}, {-1.3f, -1.2f, line}, {-1.2f, 1.2f, road},
      {1.2f, 1.3f, line},     {1.3f, h - 0.15f, road},   {h - 0.15f, h, line}};
  auto mesh = std::make_shared<Engine::Mesh>();
  for (int i = 0; i < kSegments; ++i) {
    // The mesh is centred on its object: the first segment covers z = -350 to -348 and the last
    // ends at 350. BuildRoads moves the object to z = 330, which gives the range -20 to 680.
    const float z0 = kRoadLength * (static_cast<float>(i) / kSegments - 0.5f);
    const float z1 = kRoadLength * (static_cast<float>(i + 1) / kSegments - 0.5f);
    for (const Column& c : columns) {
      // Taken before the insert, this is the index of the quad's first corner. Quads share no
      // vertices, so a line and the road beside it meet in a hard edge instead of blending their
      // colours.
      const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
      mesh->vertices.insert(mesh->vertices.end(),
                            {{c.from, 0, z0}, {c.from, 0, z1}, {c.to, 0, z1}, {c.to, 0, z0}});
      mesh->colors.insert(mesh->colors.end(), 4, c.color);
      mesh->triangles.insert(mesh->triangles.end(),
                             {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  return mesh;
}

// What every instance of one theme shares, made once when the theme is first used.
struct ThemeAssets {
  ThemeData data;
  ThemePoolTemplates pool;
  std::vector<std::shared_ptr<Engine::Mesh>> roads;        // per scheme, lines coloured in
  std::vector<std::shared_ptr<Engine::Material>> grounds;  // per scheme
  std::vector<std::shared_ptr<Engine::Sprite>> skies;      // per scheme
  std::vector<std::shared_ptr<Engine::Sprite>> flashes;    // per scheme
  // White and shared by the roads of all schemes, because the colours are in the vertices of each
  // road mesh.
  std::shared_ptr<Engine::Material> road = UnlitMaterial({1, 1, 1, 1});
  std::shared_ptr<Engine::Mesh> groundMesh = Engine::Mesh::Plane(kGroundWidth, kRoadLength, 350);
  std::shared_ptr<Engine::Mesh> postMesh;
  std::shared_ptr<Engine::Material> post;
  std::shared_ptr<Engine::Sprite> ring = Engine::Pictures::Ring(256, 18);
  std::vector<Color> noteColors;
};

// Builds the shared parts of one theme. Each pass of the loop adds one entry to the four
// per-scheme lists, which keeps them the same length and in scheme order. BuildFlash takes the
// first flash, so a theme needs at least one scheme.
std::shared_ptr<const ThemeAssets> MakeAssets(const std::string& name, ThemeData data,
                                              const std::vector<Color>& slots) {
  auto assets = std::make_shared<ThemeAssets>();
  assets->pool = RegisterThemeNoteTemplates(name, data, slots);
  for (const ThemeColorScheme& scheme : data.Schemes) {
    assets->roads.push_back(RoadMesh(scheme));
    assets->grounds.push_back(UnlitMaterial(ColorOr(scheme.Ground)));
    assets->skies.push_back(ThemePictures::SkyWithHorizon(
        128, ColorOr(scheme.SkyTop), ColorOr(scheme.SkyBottom), ColorOr(scheme.Lane), kSkyHorizon));
    assets->flashes.push_back(ThemePictures::EdgeGlow(72, 128, ColorOr(scheme.Flash)));
  }
  const Color post = ColorOr(data.Post);
  assets->post = Engine::Material::Create(post);
  // Unlike the road and ground, the posts use a lit material, and the emission in their own colour
  // keeps them visible where little light falls.
  assets->post->emission = Engine::WithAlpha(post, 0.6f);
  assets->postMesh = Engine::Mesh::Box({0.35f, 2.4f, 0.35f});
  // Keeps the order of ListMainColorID. The list must not end up empty, as BuildLightStreaks reads
  // its first colour and BuildIntro its last.
  for (int slot : data.ListMainColorID) assets->noteColors.push_back(SlotColor(slots, slot));
  // The move comes last because the steps above still read the schemes, the post colour and the
  // colour ids from `data`.
  assets->data = std::move(data);
  return assets;
}

// The object is created under its parent first, so `at` is a place relative to that parent and not
// to the world.
GameObject* ThemeChild(GameObject& parent, const char* name, const Vector3& at = {0, 0, 0}) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetLocalPosition(at);
  return object;
}

// The emitting box is 120 long and centred at z = 60, so it covers z = 0 to 120. At 60 particles a
// second living at most 1.6 seconds, about 96 are alive at once, which stays under the limit of
// 120. Callers may still change the returned system, as BuildLightStreaks does with the speed.
ParticleSystem* StreamAlongRoad(GameObject& parent, const char* name, float x, const Color& color) {
  GameObject* object = ThemeChild(parent, name, {x, 0.2f, 60});
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->main.startLifetime = Engine::MinMax(0.8f, 1.6f);
  particles->main.startSpeed = Engine::MinMax(0.2f, 0.8f);
  particles->main.startSize = Engine::MinMax(0.3f, 0.7f);
  particles->main.startColor = color;
  particles->main.maxParticles = 120;
  particles->shape.shapeType = ParticleSystem::ShapeType::Box;
  particles->shape.boxSize = {0.3f, 0.1f, 120};
  particles->emission.rateOverTime = 60;
  return particles;
}

// Gives `count` equal gradients, one for each particle system of a manager, that run from the full
// colour to the same colour with alpha 0. Fading the alpha alone avoids a shift in hue as a
// particle dies.
std::vector<Gradient> SchemeFades(const Color& color, std::size_t count) {
  return std::vector<Gradient>(count, Gradient::Between(color, Engine::WithAlpha(color, 0)));
}

FadeColorInObject* AddFader(GameObject& object) { return object.AddComponent<FadeColorInObject>(); }

// Lays one complete road per scheme, all in the same place, each with its own fader. The faders
// are added in scheme order, so the manager can find a scheme's road by its index.
RoadGroupManager* BuildRoads(const ThemeAssets& assets, GameObject& root) {
  GameObject* group = ThemeChild(root, "Roads");
  auto* manager = group->AddComponent<RoadGroupManager>();
  for (std::size_t i = 0; i < assets.roads.size(); ++i) {
    GameObject* surface = ThemeChild(*group, "Road", {0, 0, kRoadStart + kRoadLength * 0.5f});
    auto* road = surface->AddComponent<Engine::MeshRenderer>();
    road->mesh = assets.roads[i];
    road->material = assets.road;
    for (float side : {-1.0f, 1.0f}) {
      // Each strip is 160 wide and centred at x = 84 or -84, so it starts at the road's edge, x =
      // 4, and reaches 164. It lies 0.01 lower than the road so the two surfaces do not compete
      // for the same depth.
      GameObject* ground = ThemeChild(*surface, "Ground",
                                      {side * (kRoadHalfWidth + kGroundWidth * 0.5f), -0.01f, 0});
      auto* renderer = ground->AddComponent<Engine::MeshRenderer>();
      renderer->mesh = assets.groundMesh;
      renderer->material = assets.grounds[i];
    }
    FadeColorInObject* fader = AddFader(*surface);
    fader->m_fadeMesh = road;
    manager->m_arrayRoads.emplace_back(fader);
  }
  return manager;
}

ChangeBackGroundManager* BuildSky(const ThemeAssets& assets, GameObject& root) {
  GameObject* group = ThemeChild(root, "Sky");
  auto* manager = group->AddComponent<ChangeBackGroundManager>();
  for (const auto& picture : assets.skies) {
    GameObject* sky = ThemeChild(*group, "Background", {0, kSkyCentre, kSkyDistance});
    const Engine::Vector2 size = picture->worldSize();
    // Dividing by the picture's own size makes it 720 wide and kSkyHeight high whatever its pixel
    // size. The height has to match, since kSkyHorizon is worked out from it.
    sky->transform().SetLocalScale({720 / size.x, kSkyHeight / size.y, 1});
    auto* sprite = sky->AddComponent<Engine::SpriteRenderer>();
    sprite->sprite = picture;
    FadeColorInObject* fader = AddFader(*sky);
    fader->m_fadeGround = sprite;
    manager->m_arrayThemes.emplace_back(fader);
  }
  return manager;
}

// Puts one particle stream on each road edge, x = -4 and x = 4. The streams start white, leaving
// the colour to the gradients stored per scheme.
BorderRoadManager* BuildBorder(const ThemeAssets& assets, GameObject& root) {
  GameObject* group = ThemeChild(root, "Border");
  auto* manager = group->AddComponent<BorderRoadManager>();
  for (float side : {-1.0f, 1.0f}) {
    manager->ArraysBorderRoad.emplace_back(
        StreamAlongRoad(*group, "BorderParticles", side * kRoadHalfWidth, {1, 1, 1, 1}));
  }
  for (const ThemeColorScheme& scheme : assets.data.Schemes) {
    // Two gradients, one for each of the two border streams above.
    manager->BorderRoadColors.push_back({SchemeFades(ColorOr(scheme.Border), 2)});
  }
  return manager;
}

// Builds three streaks and the fever glow, all switched off. VfxLightRoadManager::StartShowEffect
// turns the streaks on during fever, and its InitReference hangs the glow on the camera.
VfxLightRoadManager* BuildLightStreaks(const ThemeAssets& assets, GameObject& root) {
  GameObject* group = ThemeChild(root, "LightRoad");
  auto* manager = group->AddComponent<VfxLightRoadManager>();
  for (float x : {-2.5f, 0.0f, 2.5f}) {
    ParticleSystem* streak = StreamAlongRoad(*group, "Streak", x, {1, 1, 1, 1});
    streak->main.startSpeed = Engine::MinMax(2, 4);
    streak->gameObject().SetActive(false);
    manager->m_lightEffectsRoad.emplace_back(streak);
    // The same streaks go into both lists, so on a low-version setup Awake sets the particle limit
    // of all three to 0.
    manager->m_effectDisableInLowVersion.emplace_back(streak);
  }
  GameObject* top = ThemeChild(*group, "FeverTop", {0, 2.2f, 6});
  auto* glow = top->AddComponent<Engine::SpriteRenderer>();
  glow->sprite = Engine::DefaultSprites::Glow();
  glow->color = Engine::WithAlpha(assets.noteColors.front(), 0.5f);
  glow->faceCamera = true;
  top->transform().SetLocalScale({6, 2, 1});
  top->SetActive(false);
  manager->m_fxFerverTop = top;
  for (const ThemeColorScheme& scheme : assets.data.Schemes) {
    // Three gradients to match the three streaks: StartChangeColor pairs them by index and skips a
    // streak that has no gradient.
    manager->ArrayColorForLightRoad.push_back({SchemeFades(ColorOr(scheme.Lane), 3)});
  }
  return manager;
}

// Makes one pair of glows per scheme, just outside the road at x = -4.4 and 4.4. A pair is held by
// a ChangeTreeColorGroup, so the manager's list has one entry per scheme rather than one per glow.
ChangeBorderOnHitManager* BuildHitGlow(const ThemeAssets& assets, GameObject& root) {
  GameObject* group = ThemeChild(root, "HitGlow");
  auto* manager = group->AddComponent<ChangeBorderOnHitManager>();
  for (const ThemeColorScheme& scheme : assets.data.Schemes) {
    GameObject* copy = ThemeChild(*group, "Glow");
    auto* glows = copy->AddComponent<ChangeTreeColorGroup>();
    for (float side : {-1.0f, 1.0f}) {
      GameObject* glow = ThemeChild(*copy, "Side", {side * (kRoadHalfWidth + 0.4f), 0.8f, 1.5f});
      glow->transform().SetLocalScale({2.5f, 4, 1});
      auto* sprite = glow->AddComponent<Engine::SpriteRenderer>();
      sprite->sprite = Engine::DefaultSprites::Glow();
      sprite->color = ColorOr(scheme.Border);
      sprite->faceCamera = true;
      sprite->blend = Engine::BlendMode::Additive;
      FadeColorInObject* fader = AddFader(*glow);
      fader->m_fadeGround = sprite;
      glows->m_arrayTreeGroup.emplace_back(fader);
    }
    manager->m_treeGroup.emplace_back(glows);
  }
  return manager;
}

// Makes one shower per note colour, switched off at first. Each falls from 6 above the road out of
// a box that covers x = -6 to 6 and z = 20 to 60. The first colour goes to the X2 list and the
// others to the normal list, so with four colours the split is one and three.
Tarvona::FerverTimeManager* BuildFever(const ThemeAssets& assets, GameObject& root,
                                       BorderRoadManager* border) {
  GameObject* group = ThemeChild(root, "Fever");
  auto* manager = group->AddComponent<Tarvona::FerverTimeManager>();
  for (std::size_t i = 0; i < assets.noteColors.size(); ++i) {
    GameObject* shower = ThemeChild(*group, "Shower", {0, 6, 40});
    auto* particles = shower->AddComponent<ParticleSystem>();
    particles->main.startColor = assets.noteColors[i];
    particles->main.startSpeed = Engine::MinMax(2, 6);
    particles->main.gravityModifier = 0.3f;
    particles->shape.shapeType = ParticleSystem::ShapeType::Box;
    particles->shape.boxSize = {12, 1, 40};
    particles->emission.rateOverTime = 30;
    shower->SetActive(false);
    (i == 0 ? manager->m_listEffectFerverX2Time : manager->m_listEffectForFerverTime)
        .emplace_back(particles);
  }
  manager->BoderRoad = border;
  return manager;
}

// The posts stand 1.5 outside the road's edge, at x = -5.5 and 5.5. Their centre is at y = 1.2,
// half the box height of 2.4, so their feet are at road level. Each gets its own RockMovement but
// shares the mesh and material.
RockGroupManager* BuildPosts(const ThemeAssets& assets, GameObject& root) {
  GameObject* group = ThemeChild(root, "Posts");
  auto* manager = group->AddComponent<RockGroupManager>();
  for (int i = 0; i < kPostsPerSide; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      GameObject* post =
          ThemeChild(*group, "Post", {side * (kRoadHalfWidth + 1.5f), 1.2f, kPostSpacing * i});
      auto* renderer = post->AddComponent<Engine::MeshRenderer>();
      renderer->mesh = assets.postMesh;
      renderer->material = assets.post;
      post->AddComponent<RockMovement>();
    }
  }
  return manager;
}

void BuildFlash(const ThemeAssets& assets, GameObject& root, ThemeEffects& theme) {
  GameObject* canvas = Engine::UIFactory::CreateCanvas("ThemeCanvas");
  // Hanging the canvas under the theme's root ties its life to the theme, so it goes when the
  // theme is destroyed.
  canvas->transform().SetParent(&root.transform(), false);
  Engine::Image* flash =
      Engine::UIFactory::CreateImage("BorderFlash", canvas->transform(), assets.flashes.front());
  flash->rectTransform().Stretch();
  // The picture covers the whole screen, so it must not catch the touches meant for the game or
  // the buttons below it.
  flash->raycastTarget = false;
  // Starts fully transparent; the frame stays unseen until something raises the alpha.
  flash->color.a = 0;
  theme.m_themeCanvas = canvas->GetComponent<Engine::Canvas>();
  theme.m_imageBlur = flash;
  theme.m_arraySpriteBlur = assets.flashes;
}

void BuildIntro(const ThemeAssets& assets, GameObject& root) {
  GameObject* intro = ThemeChild(root, "Intro", {0, 2.5f, 30});
  intro->transform().SetLocalScale(Vector3(6));
  auto* ring = intro->AddComponent<Engine::SpriteRenderer>();
  ring->sprite = assets.ring;
  ring->color = assets.noteColors.back();
  ring->blend = Engine::BlendMode::Additive;
  intro->AddComponent<EffectIntroTheme>();
}

// The loops are added in the order of noteColors, so an index into ListMainColorID also finds the
// loop of that colour. A particle lives 0.3 seconds at speed 6 to 10 and so travels about 2 to 3
// units. The loops start switched off.
void BuildGunLoops(const ThemeAssets& assets, GameObject& root, ThemeEffects& theme) {
  for (const Color& color : assets.noteColors) {
    GameObject* loop = ThemeChild(root, "GunShootLoop");
    auto* particles = loop->AddComponent<ParticleSystem>();
    particles->main.startColor = color;
    particles->main.startLifetime = 0.3f;
    particles->main.startSpeed = Engine::MinMax(6, 10);
    particles->main.startSize = Engine::MinMax(0.2f, 0.4f);
    particles->shape.angle = 8;
    particles->emission.rateOverTime = 60;
    loop->SetActive(false);
    theme.EffectGunShootLoop.emplace_back(particles);
  }
}

// Fills the root object. ThemeEffects is added first because the flash and the gun loops write
// straight into its fields.
void BuildTheme(const ThemeAssets& assets, GameObject& root) {
  auto* theme = root.AddComponent<ThemeEffects>();
  theme->ListMainColorID = assets.data.ListMainColorID;
  theme->ListTypeNotes = {assets.pool.note, assets.pool.gate};
  theme->ListTypeVfxs = assets.pool.hitEffects;

  // Built ahead of the list because two users need the same object: the list itself and the fever
  // manager, which keeps a pointer to it.
  BorderRoadManager* border = BuildBorder(assets, root);
  theme->EffectLight = {
      BuildRoads(assets, root),         BuildSky(assets, root),          border,
      BuildFever(assets, root, border), BuildLightStreaks(assets, root), BuildHitGlow(assets, root),
      BuildPosts(assets, root)};

  GameObject* change = ThemeChild(root, "FxChangeTheme", {0, 3, 30});
  auto* burst = change->AddComponent<ParticleSystem>();
  // A single burst of 60 particles at time 0, with no steady emission, no loop and no start on its
  // own, so nothing shows until FxChangeTheme is played.
  burst->main.loop = false;
  burst->main.playOnAwake = false;
  burst->main.startSpeed = Engine::MinMax(4, 9);
  burst->shape.shapeType = ParticleSystem::ShapeType::Sphere;
  burst->emission.rateOverTime = 0;
  burst->emission.bursts = {{0, 60}};
  theme->FxChangeTheme = burst;

  BuildFlash(assets, root, *theme);
  BuildIntro(assets, root);
  BuildGunLoops(assets, root, *theme);
}

}  // namespace

std::vector<std::string> RegisterThemeTemplates() {
  const std::vector<std::string> names = LoadThemeList();
  for (const std::string& name : names) {
    auto data = LoadThemeData(name);
    // Only the template is left out. The name stays in the returned list, so the positions of the
    // later themes do not shift.
    if (!data) continue;
    // A game dresses in one theme: its pictures and templates are made when it is first used.
    auto assets = std::make_shared<std::shared_ptr<const ThemeAssets>>();
    // The lambda holds a pointer to the assets pointer, so copies of the stored function share one
    // slot and the first build fills it for all of them. Registering again makes a new, empty
    // slot, and the next build then uses the newly loaded data.
    Engine::Templates::Register("Theme/" + name,
                                [assets, name, data = std::move(*data)](GameObject& root) {
                                  if (!*assets)
                                    *assets = MakeAssets(name, data, LoadThemeColorSlots());
                                  BuildTheme(**assets, root);
                                });
  }
  return names;
}

}  // namespace Quorvel
