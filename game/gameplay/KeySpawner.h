#pragma once
// Keys for the chest ride on an occasional note: after every run of more than
// m_maxNoteDropKey created events the next main note carries one, while the player holds fewer
// than three. The run is counted in MainGameController::CountNoteConsumedKey for the whole
// process. A key rides on its note's moving part; when that note goes back to the pool
// untouched, its key goes back too, so a reused note never carries a stale key. Main thread
// only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class GameObject;
class ObjectPool;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class Box;

class KeySpawner : public Engine::Component {
 public:
  Engine::Ref<Engine::ObjectPool> m_objectPool;  // set in the scene

  int m_maxNoteDropKey = 100;  // events between keys
  bool m_canDropKey = true;    // the player holds fewer than three keys

  void Start() override;
  void LateUpdate() override;

  // Called for every main note as it is created: true when a key was put on it.
  bool CaculateSpawnKey(Box& boxParam);
  void CollectKey();

 private:
  struct KeyOnNote {
    Engine::Ref<Engine::GameObject> key;
    Engine::Ref<Engine::GameObject> rider;  // the note's moving part the key is a child of
    Engine::Ref<Box> note;
    int indexNote;
  };
  void RecomputeCanDrop();

  std::vector<KeyOnNote> m_keysOnRoad;
};

}  // namespace Quorvel::Tarvona
