#pragma once
// One entry of a song's leaderboard.

#include <string>

#include "engine/storage/JsonRecord.h"

namespace Quorvel {

struct LeaderboardSongData {
  std::string UserID;
  std::string FacebookID;
  std::string UserName;
  int SongID = 0;
  int Score = 0;
};
TARVONA_JSON_RECORD(LeaderboardSongData, UserID, FacebookID, UserName, SongID, Score)

}  // namespace Quorvel
