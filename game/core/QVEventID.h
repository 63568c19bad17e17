#pragma once

namespace Quorvel {

// Application-wide events of the bus; values are fixed because logs and tests name them.
enum class QVEventID {
  None = 0,
  FirebaseInitSuccess = 1,
  FirebaseLoadRemoteCompleted = 2,
  FirebaseSignInSuccess = 3,
  FirebaseSignOut = 4,
  FirebaseGetUserDatabaseSuccess = 5,
  FirebaseGetUserDatabaseFailed = 6,
  FirebaseSyncDataSuccess = 7,
  FacebookInitSuccess = 8,
  FacebookLoadAvatarSuccess = 9,
  FacebookLogInFailed = 10,
  FacebookLogInSuccess = 11,
  FacebookLogOut = 12,
  AdsStartWaitToShow = 13,
  AdsWaitCompleted = 14,
  DownloadSongFailed = 18,
  LoadSongDownloadStart = 19,
  LoadSongSuccess = 20,
  LoadSongFailed = 21,
  LoadSongMP3Success = 22,
  AchievementDisplayStatus = 23,
  CoinChanged = 24,
  ListSongRefresh = 25,
  GetLeaderboardSong = 26,
};

}  // namespace Quorvel
