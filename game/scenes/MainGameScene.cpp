#include "game/scenes/MainGameScene.h"

#include "engine/core/Objects.h"
#include "engine/pool/ObjectPool.h"
#include "game/audio/SoundIngameController.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/LoadPoolingObject.h"
#include "game/core/MainGameConfig.h"
#include "game/core/MainGameController.h"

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

  auto* reader = GameObject::Create("JsonReader", &root->transform())->AddComponent<JsonReader>();

  auto* controller = GameObject::Create("MainGameController", &root->transform())->AddComponent<MainGameController>();
  controller->m_soundController = sound;
  controller->m_gameConfig = config;

  auto* spawner = GameObject::Create("BoxSpawnerController", &root->transform())->AddComponent<BoxSpawnerController>();
  spawner->m_DataEventList = reader;
}

}  // namespace Quorvel::Tarvona
