#pragma once
// The front of the cloud backend: what the rest of the game asks of it so far. Until the
// backend is connected it is never initialised and nobody is signed in; leaderboard records
// handed to it are kept in order, so tests and the headless game can read what was sent.

#include <string>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/services/LeaderboardSongData.h"

namespace Quorvel {

class FirebaseManager : public SingletonMono<FirebaseManager> {
 public:
  bool IsInitSuccess = false;
  bool IsLogged = false;

  // The analytics screen name; ignored while the backend is not initialised.
  void SetCurrentScreen(const std::string& screenName);
  const std::string& CurrentScreen() const { return m_currentScreen; }

  void UpdateSongScore(const LeaderboardSongData& songData);
  const std::vector<LeaderboardSongData>& SentSongScores() const { return m_sentSongScores; }

 private:
  std::string m_currentScreen;
  std::vector<LeaderboardSongData> m_sentSongScores;
};

}  // namespace Quorvel
