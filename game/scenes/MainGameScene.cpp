/*
 * Builds the main-game scene in code: it creates the objects under one root, adds their components
 * and points them at each other through public fields. BuildMainGameScene drives everything, and
 * the helpers each make one part and return what later steps must connect. Collision rules come
 * first, then the pool and its templates, the camera and gun, the HUD, the spawners, the miss line
 * and the themes. Several components refer to each other, so some pointers are filled in only
 * after both sides exist.
 */
#include "game/scenes/MainGameScene.h"

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/LoadListSoundEffects.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/LoadPoolingObject.h"
#include "game/core/MainGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/gameplay/CameraFolow.h"
#include "game/gameplay/ChangeGameSpeed.h"
#include "game/gameplay/CoinSpawner.h"
#include "game/gameplay/FerverTimeInUi.h"
#include "game/gameplay/GunBarrel.h"
#include "game/gameplay/GunBarrelController.h"
#include "game/gameplay/GunModelTemplates.h"
#include "game/gameplay/KeySpawner.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/PickupTemplates.h"
#include "game/gameplay/PlainNoteTemplates.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/PlayerTriger.h"
#include "game/gameplay/TimeAndStarUi.h"
#include "game/gameplay/TrigerForSpriteBox.h"
#include "game/gameplay/UIGameplay.h"
#include "game/scenery/ChangeThemeController.h"
#include "game/scenery/ThemeData.h"
#include "game/scenery/ThemeTemplates.h"
#include "game/scenes/MainGameHud.h"

namespace Quorvel::Tarvona {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Where play happens: the gun at the near end of the road, the camera behind and above it,
// notes made far ahead and missed a little behind the gun.
const Vector3 kGunPosition{0, 0.5f, 0};
const Vector3 kCameraPosition{0, 6.5f, -10};
// The view's centre line drops the 6 units from camera to gun height over about 13.5 units (6 /
// tan 24), so it meets that height near z = 3.5, just ahead of the gun.
constexpr float kCameraPitch = 24;
const Vector3 kSpawnPoint{0, 0.5f, 150};
// The miss line's box is 1 deep and spans z -3.5 to -2.5, while the gun's trigger spans -0.5 to
// 0.5. The gap of 2 means an approaching note reaches the gun first.
constexpr float kMissLineZ = -3;
// The gun's trigger reaches a note whose centre is up to 1.7 to either side, wider than a
// Cool grade, narrower than the nearest a side note stands.
const Vector3 kGunTrigger{2.4f, 1, 1};

// Closer note spacing for players with more stars.
LimitDistanceDataModel BuiltInStarTable() { return {{{0, 15.0f}, {30, 14.0f}, {90, 13.0f}}}; }

// The gun meets notes, pick-ups and gates; the miss line meets what can be missed. Nothing else
// of play touches.
void ConfigureLayerCollisions() {
  Engine::PhysicsWorld& world = Engine::PhysicsWorld::Install(Engine::Runtime::Current());
  // Every pair of layers is switched off first, a layer with itself included, and the few wanted
  // pairs are switched on afterwards. The inner loop starts at a because a pair is the same in
  // either order.
  for (int a = 0; a < Engine::PhysicsWorld::LayerCount; ++a) {
    for (int b = a; b < Engine::PhysicsWorld::LayerCount; ++b) world.IgnoreLayerCollision(a, b);
  }
  // Relies on the layers from Layer_Main_Box to Layer_Coin_Item being numbered in one run: a layer
  // inserted between them would meet the gun too.
  for (int layer = GameLayerConfig::Layer_Main_Box; layer <= GameLayerConfig::Layer_Coin_Item;
       ++layer) {
    world.IgnoreLayerCollision(GameLayerConfig::Layer_Main_Player, layer, false);
  }
  world.IgnoreLayerCollision(GameLayerConfig::Layer_Wall_DesPawn, GameLayerConfig::Layer_Main_Box,
                             false);
  world.IgnoreLayerCollision(GameLayerConfig::Layer_Wall_DesPawn,
                             GameLayerConfig::Layer_Gun_Machine_Box, false);
}

// The position is in world space, not relative to the parent, which is why the gun's children are
// placed at kGunPosition plus an offset.
GameObject* SceneChild(GameObject& parent, const char* name, const Vector3& at = {0, 0, 0}) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetPosition(at);
  return object;
}

// The effect events of every gun sound set, with how many emitters each keeps ready.
LoadListSoundEffects* BuildSoundEffects(GameObject& root) {
  auto* effects = SceneChild(root, "SoundIngame")->AddComponent<LoadListSoundEffects>();
  // The i-th number goes with the i-th path of a set, so a set may hold at most eight paths.
  // Lengthen this table along with the sets.
  constexpr int kPreload[8] = {4, 4, 2, 2, 1, 1, 3, 1};
  for (const SoundManager::SoundPathSet& set : SoundManager::SoundPathSets()) {
    CustomListSound list{"gun set", {}};
    for (std::size_t i = 0; i < set.size(); ++i)
      list.m_listSound.push_back({set[i], kPreload[i], true});
    // Lists are added in the order of SoundPathSets, so an index into one is also an index into
    // the other.
    effects->m_arrayListSound.push_back(std::move(list));
  }
  return effects;
}

// Sets just the starting view. The follow component is added later by BuildMainGameScene, because
// it needs the gun and the spawn point.
Engine::Camera* BuildCamera(GameObject& root) {
  GameObject* object = SceneChild(root, "Main Camera", kCameraPosition);
  object->tag = "MainCamera";
  object->transform().SetEulerAngles({kCameraPitch, 0, 0});
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->fieldOfView = 62;
  return camera;
}

// Plain pointers to the parts of the gun that are wired to components created after it.
struct GunParts {
  GameObject* object;
  PlayerController* controller;
  PlayerTriger* trigger;
  GunBarrelController* barrel;
};

// The gun model stands on the gun; its muzzle glows at the top of the model's barrel, where shots
// and effects start.
const Vector3 kGunModelOffset{0, 0.88f, 0};
// In world space the muzzle ends up at y = 0.5 + 1.27 = 1.77, which is 0.39 above the model's
// origin. A change to the model's height or offset needs a matching change here.
const Vector3 kMuzzleOffset{0, 1.27f, -0.05f};
constexpr float kMuzzleScale = 0.6f;
constexpr float kMuzzlePulseScale = 0.9f;

GunParts BuildGun(GameObject& root, Engine::ObjectPool& pool) {
  GameObject* object = SceneChild(root, "Player", kGunPosition);
  // This layer is what lets the gun meet notes and pick-ups; the rules in ConfigureLayerCollisions
  // go by layer alone.
  object->SetLayer(GameLayerConfig::Layer_Main_Player);
  auto* collider = object->AddComponent<Engine::Collider>();
  collider->SetSize(kGunTrigger);
  // Starts disabled, so the gun meets nothing until the collider is enabled through a pointer such
  // as the one PlayerController receives below.
  collider->SetEnabled(false);
  auto* controller = object->AddComponent<PlayerController>();
  controller->m_playerCollider = collider;
  auto* trigger = object->AddComponent<PlayerTriger>();
  auto* barrel = object->AddComponent<GunBarrelController>();
  barrel->m_objectPool = &pool;

  // The model templates, the skin names and the colours all come from this one list, which keeps
  // them in step when a slot is added or removed.
  const std::vector<Engine::Color> slots = LoadThemeColorSlots();
  RegisterGunModelTemplates(slots);
  barrel->m_arrayNameGunBarrel = GunSkinNames(slots.size());
  barrel->m_arrayColorGunBarrel = slots;
  barrel->m_gunParrent = SceneChild(*object, "GunModel", kGunPosition + kGunModelOffset);

  GameObject* muzzle = SceneChild(*object, "Barrel", kGunPosition + kMuzzleOffset);
  muzzle->transform().SetLocalScale(Vector3(kMuzzleScale));
  auto* glow = muzzle->AddComponent<Engine::SpriteRenderer>();
  glow->sprite = Engine::Pictures::Glow(64);
  glow->faceCamera = true;
  // Additive blending brightens what lies behind the glow instead of covering it.
  glow->blend = Engine::BlendMode::Additive;
  glow->depthBias = GunModelDepthBias;
  barrel->m_spriteGunBarrel = glow;
  barrel->scale = kMuzzlePulseScale;
  return {object, controller, trigger, barrel};
}

// A light from above and behind the gun that swings onto the barrel at every shot.
void BuildGunBeam(GameObject& root, GameObject& barrel) {
  GameObject* object = SceneChild(root, "GunBeam", {0, 5, -3});
  auto* beam = object->AddComponent<GunBarrel>();
  beam->m_gunBarrel = &barrel;
  auto* light = object->AddComponent<Engine::ParticleSystem>();
  // Neither loops nor starts by itself, so the light stays dark until something plays it.
  light->main.loop = false;
  light->main.playOnAwake = false;
  light->main.duration = 0.1f;
  // At 11 to 14 units a second, a particle covers about 3.9 to 4.9 units in its life. The muzzle
  // is about 4.4 away from the light, so the particles die out around it. Change position, speed
  // and lifetime together.
  light->main.startLifetime = 0.35f;
  light->main.startSpeed = Engine::MinMax(11, 14);
  light->main.startSize = Engine::MinMax(0.12f, 0.3f);
  light->main.startColor = {0.8f, 0.9f, 1, 0.8f};
  // Room for four full bursts of 14 at once (56), so quick shots can overlap within the 0.35
  // second lifetime.
  light->main.maxParticles = 64;
  light->shape.angle = 2;
  light->shape.radius = 0.05f;
  // There is no steady stream: each play gives a single burst of 14 at its start.
  light->emission.rateOverTime = 0;
  light->emission.bursts = {{0, 14}};
  light->sizeOverLifetime.enabled = true;
  beam->m_gunBeamLight = light;
}

}  // namespace

void BuildMainGameScene(Engine::Scene& scene) {
  // Installs the physics world and its layer rules before the first collider is added below.
  ConfigureLayerCollisions();
  GameObject* root = GameObject::Create("MainGame", scene);

  LoadListSoundEffects* sound = BuildSoundEffects(*root);
  auto* config = SceneChild(*root, "MainGameConfig")->AddComponent<MainGameConfig>();
  config->m_templateData = BuiltInStarTable();

  // The pool comes early because the gun, the HUD and the spawners all take a pointer to it.
  auto* pool = SceneChild(*root, "ObjectPool")->AddComponent<Engine::ObjectPool>();
  auto* pooling = pool->gameObject().AddComponent<LoadPoolingObject>();
  pooling->m_objectPool = pool;
  // Templates are registered before any spawner that draws on the pool is created.
  RegisterPlainNoteTemplates(*pool);
  RegisterPickupTemplates(*pool);

  Engine::Camera* camera = BuildCamera(*root);
  GameObject* road = SceneChild(*root, "Road");
  // Serves twice: the box spawner creates notes here, and the camera takes it as its facing
  // target.
  GameObject* spawnPoint = SceneChild(*root, "PosCreateBox", kSpawnPoint);
  // The gun picks its colour when it starts, before the spawner asks for it.
  GunParts gun = BuildGun(*root, *pool);
  // BuildGun has already set m_spriteGunBarrel, so this hands the beam the muzzle object itself,
  // not the gun's root.
  BuildGunBeam(*root, gun.barrel->m_spriteGunBarrel->gameObject());
  auto* follow = camera->gameObject().AddComponent<CameraFolow>();
  follow->m_targetPos = gun.object;
  follow->m_targetFacing = spawnPoint;

  auto* reader = SceneChild(*root, "JsonReader")->AddComponent<JsonReader>();
  auto* controller = SceneChild(*root, "MainGameController")->AddComponent<MainGameController>();
  controller->m_soundController = sound;
  controller->m_gameConfig = config;

  // Needs the controller and the pool to exist. The returned pointers are passed on below to the
  // spawner, the gun, the miss line and the themes.
  const MainGameHud hud = BuildMainGameHud(*root, *controller, *pool);
  UIGameplay* ui = hud.ui;
  MainItemEffect* effect = hud.effect;
  FerverTimeInUi* fever = hud.fever;

  GameObject* pickups = SceneChild(*root, "Pickups");
  auto* keys = pickups->AddComponent<KeySpawner>();
  keys->m_objectPool = pool;
  auto* coins = pickups->AddComponent<CoinSpawner>();
  coins->m_objectPool = pool;

  // These three refer to one another, so the wiring is spread out: each pointer is set as soon as
  // its target has been created.
  auto* spawner = SceneChild(*root, "BoxSpawnerController")->AddComponent<BoxSpawnerController>();
  auto* speed = SceneChild(*root, "ChangeGameSpeed")->AddComponent<ChangeGameSpeed>();
  speed->m_boxSpawnerController = spawner;
  auto* boxSpawner = SceneChild(*root, "BoxSpawner")->AddComponent<BoxSpawner>();
  boxSpawner->m_boxSpawnerController = spawner;
  boxSpawner->m_changeGameSpeed = speed;
  // The same reader is given to the spawner controller below, so both work from one chart source.
  boxSpawner->m_jsonReader = reader;
  boxSpawner->m_objectPool = pool;
  boxSpawner->m_posCreateBox = spawnPoint;
  boxSpawner->ParentRoad = road;
  boxSpawner->PlayerPosition = gun.object;
  boxSpawner->m_gunBarrelController = gun.barrel;
  boxSpawner->m_keySpawner = keys;
  // Completed here because the pick-up spawners are made before the box spawner, which itself
  // needs the key spawner.
  coins->m_boxSpawner = boxSpawner;

  spawner->m_gameController = controller;
  spawner->m_DataEventList = reader;
  spawner->m_boxSpawner = boxSpawner;
  spawner->ChangeGameSpeed = speed;
  spawner->ParentRoad = road;
  spawner->m_uiGamePlay = ui;
  spawner->m_mainItemEffect = effect;
  // The HUD was built before the spawn controller existed, so this link back to it is left to this
  // function.
  ui->m_boxSpawnerControler = spawner;

  // The gun had to be built before the spawner and the HUD, so its references to them are filled
  // in now.
  gun.controller->MainBoxSPawnerController = spawner;
  gun.controller->m_mainCamera = camera;
  gun.controller->m_gameController = controller;
  gun.controller->m_mainItemEffect = effect;
  gun.trigger->m_gunBarrelController = gun.barrel;
  gun.trigger->m_uiGamePlay = ui;
  gun.trigger->m_mainItemEffect = effect;
  gun.trigger->m_keySpawner = keys;

  GameObject* missLine = SceneChild(*root, "MissLine", {0, kGunPosition.y, kMissLineZ});
  missLine->SetLayer(GameLayerConfig::Layer_Wall_DesPawn);
  // Spans x from -6 to 6 and y from -1 to 2, far wider than the gun's 2.4, so notes that pass
  // beside the gun are still caught.
  missLine->AddComponent<Engine::Collider>()->SetSize({12, 3, 1});
  auto* miss = missLine->AddComponent<TrigerForSpriteBox>();
  miss->m_boxSpawner = boxSpawner;
  miss->m_playerTriger = gun.trigger;
  miss->m_mainItemEffect = effect;

  // Comes last because it connects to parts from nearly every earlier step: camera, spawner, gun,
  // pooling and the HUD's fever bar.
  auto* themes = SceneChild(*root, "ChangeThemeController")->AddComponent<ChangeThemeController>();
  // One call both registers the theme templates and supplies their names, so the names cannot be
  // set without the templates being there.
  themes->ThemesName = RegisterThemeTemplates();
  themes->m_MainCamera = camera;
  themes->m_BoxSpawnerController = spawner;
  themes->m_gunbarrelControler = gun.barrel;
  themes->m_playerTriger = gun.trigger;
  themes->m_loadPoolingObject = pooling;
  themes->m_ferverTimeInUi = fever;
}

}  // namespace Quorvel::Tarvona
