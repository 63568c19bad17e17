#pragma once
// Prepares a game when the main-game scene starts, keeps the game's results, marks the first
// game of an installation, and leaves the game for the results scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel {
class SoundIngameController;
class MainGameConfig;
}  // namespace Quorvel

namespace Quorvel::Tarvona {

class MainGameController : public Engine::Component {
 public:
  static inline const std::string REASON_EMPTY_LIFE = "empty_life";
  static inline const std::string REASON_WRONG_SHOT = "wrong_shot";

  // Results of the current game. Star, Score, CoinCollected and NoteConsumed are reset when a
  // game starts; CountNoteConsumedKey and ReasonDie live for the whole process.
  static inline int Star = 0;
  static inline int Score = 0;
  static inline int CoinCollected = 0;
  static inline int NoteConsumed = 0;
  static inline int SongNoteCount = 0;
  static inline int CountNoteConsumedKey = 0;
  static inline std::string ReasonDie;

  Engine::Ref<SoundIngameController> m_soundController;  // set in the scene
  Engine::Ref<MainGameConfig> m_gameConfig;              // set in the scene

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void OnLevaveGame();
  void TrackingFirstTimeDie(const std::string& reason);
};

}  // namespace Quorvel::Tarvona
