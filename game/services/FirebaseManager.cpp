/*
 * Keeps the latest screen name only once initialised, but appends leaderboard records whether
 * initialised or not.
 */
#include "game/services/FirebaseManager.h"

namespace Quorvel {

void FirebaseManager::SetCurrentScreen(const std::string& screenName) {
  if (!IsInitSuccess) return;
  m_currentScreen = screenName;
}

void FirebaseManager::UpdateSongScore(const LeaderboardSongData& songData) {
  m_sentSongScores.push_back(songData);
}

}  // namespace Quorvel
