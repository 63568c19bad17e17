#include "game/scenes/MainGameScene.h"

#include "engine/core/Objects.h"
#include "engine/pool/ObjectPool.h"
#include "game/audio/SoundIngameController.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/LoadPoolingObject.h"
#include "game/core/MainGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/gameplay/PlainNoteTemplates.h"

namespace Quorvel::Tarvona {

namespace {
// Closer note spacing for players with more stars.
LimitDistanceDataModel BuiltInStarTable() {
  return {{{0, 15.0f}, {30, 14.0f}, {90, 13.0f}}};
}
}  // namespace

void BuildMainGameScene(Engine::Scene& scene) {
  using Engine::GameObject;
  GameObject* root = GameObject::Create("MainGame", scene);

  auto* sound = GameObject::Create("SoundIngame", &root->transform())->AddComponent<SoundIngameController>();
  auto* config = GameObject::Create("MainGameConfig", &root->transform())->AddComponent<MainGameConfig>();
  config->m_templateData = BuiltInStarTable();

  auto* pool = GameObject::Create("ObjectPool", &root->transform())->AddComponent<Engine::ObjectPool>();
  auto* pooling = pool->gameObject().AddComponent<LoadPoolingObject>();
  pooling->m_objectPool = pool;
  RegisterPlainNoteTemplates(*pool);

  GameObject* road = GameObject::Create("Road", &root->transform());
  GameObject* player = GameObject::Create("Player", &root->transform());
  GameObject* spawnPoint = GameObject::Create("PosCreateBox", &root->transform());
  spawnPoint->transform().SetPosition({0, 0.5f, 150});

  auto* reader = GameObject::Create("JsonReader", &root->transform())->AddComponent<JsonReader>();

  auto* controller = GameObject::Create("MainGameController", &root->transform())->AddComponent<MainGameController>();
  controller->m_soundController = sound;
  controller->m_gameConfig = config;

  auto* spawner = GameObject::Create("BoxSpawnerController", &root->transform())->AddComponent<BoxSpawnerController>();
  auto* boxSpawner = GameObject::Create("BoxSpawner", &root->transform())->AddComponent<BoxSpawner>();
  boxSpawner->m_boxSpawnerController = spawner;
  boxSpawner->m_jsonReader = reader;
  boxSpawner->m_objectPool = pool;
  boxSpawner->m_posCreateBox = spawnPoint;
  boxSpawner->ParentRoad = road;
  boxSpawner->PlayerPosition = player;

  spawner->m_DataEventList = reader;
  spawner->m_boxSpawner = boxSpawner;
  spawner->ParentRoad = road;
}

}  // namespace Quorvel::Tarvona
