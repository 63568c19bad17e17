/*
 * Guards the path of a game: None, ReadyStart, Playing, then GameOver or GameEnded. Each setter
 * names the states it may leave, and Move does the check and the change.
 */
#include "game/core/MainGameState.h"

#include <initializer_list>

namespace Quorvel::Tarvona {

namespace {
using GameState = MainGameState::GameState;

// A repeated request fails too: SetGameIsPlaying returns false while already Playing, so a caller
// can tell the real change.
bool Move(std::initializer_list<GameState> from, GameState to) {
  for (GameState allowed : from) {
    if (MainGameState::MainGamePlayState == allowed) {
      MainGameState::MainGamePlayState = to;
      return true;
    }
  }
  return false;
}
}  // namespace

// Resets from any state, and is the one operation here that leaves GameEnded.
void MainGameState::FirstInitGame() { MainGamePlayState = GameState::None; }
bool MainGameState::SetGameIsReadyStart() { return Move({GameState::None}, GameState::ReadyStart); }
bool MainGameState::SetGameIsPlaying() {
  // GameOver is accepted so that a lost game can resume.
  return Move({GameState::ReadyStart, GameState::GameOver}, GameState::Playing);
}
bool MainGameState::SetStateGameOver() { return Move({GameState::Playing}, GameState::GameOver); }
bool MainGameState::SetStateGameEnded() { return Move({GameState::Playing}, GameState::GameEnded); }

const char* ToString(MainGameState::GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::ReadyStart: return "ReadyStart";
    case GameState::Playing: return "Playing";
    case GameState::IsChangeSoundSpeed: return "IsChangeSoundSpeed";
    case GameState::IsAutoPlay: return "IsAutoPlay";
    case GameState::GameOver: return "GameOver";
    case GameState::GameEnded: return "GameEnded";
  }
  // Reached by a value outside the enumerators.
  return "Unknown";
}

}  // namespace Quorvel::Tarvona
