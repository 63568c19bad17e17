#pragma once
// The play state of the current game, consulted by every per-frame component of play. Each
// operation returns true when it changed the state; a move the current state does not allow is
// ignored.

namespace Quorvel::Tarvona {

class MainGameState {
 public:
  enum class GameState {
    None = 0,
    ReadyStart = 1,
    Playing = 2,
    IsChangeSoundSpeed = 3,
    IsAutoPlay = 4,
    GameOver = 5,
    GameEnded = 6,
  };
  enum class GameFxState {
    None = 0,
    IsSongEnded = 1,
    IsShowingCoin = 2,
    IsShowingFxFireWork = 3,
    IsFinishAndBackScene = 4,
  };

  static inline GameState MainGamePlayState = GameState::None;

  static void FirstInitGame();
  static bool SetGameIsReadyStart();
  static bool SetGameIsPlaying();
  static bool SetStateGameOver();
  static bool SetStateGameEnded();

  static bool IsPlaying() { return MainGamePlayState == GameState::Playing; }
};

const char* ToString(MainGameState::GameState state);

}  // namespace Quorvel::Tarvona
