/*
 * Declares the record of tunable values together with what JSON conversion needs: a static table
 * of its fields and the two functions that nlohmann::json calls. Other code, such as the profile,
 * reads the members directly.
 */
#pragma once
// The remote values: each field name is the key under which the remote configuration delivers
// it and the key of the built-in "RemoteConfigData" resource. Defaults are those of a new record.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/RecordFields.h"

namespace Quorvel {

// A new value needs a member here and a row in Fields; with the member alone it keeps its default,
// because the conversion never reaches it.
struct RemoteConfigDataModel {
  std::string ABSegment;
  std::string URLGame;
  std::string URLMoreGame;
  std::string URLPolicy;
  std::string URLTermOfService;
  std::string URLStorages;
  std::string LocalizeSupport;
  bool IsWaitAdsLoaded = true;
  float RewardedAdsTimeWaitLoad = 5;
  bool RewardedContinueForceShow = true;
  float ContinueTimeClose = 5;
  bool IsAutoClosePopupContinue = true;
  float ContinueTimeShowButtonClose = 0;
  int SongIndex = 0;
  bool SongUseRegion = true;
  bool SongUseCountry = true;
  int PopupMenuHomeCountToShow = 0;
  bool PopupDailyReward = true;
  bool PopupRateUs = true;
  // CanShowPopupRate passes over songs whose best result has fewer stars than this.
  int RateMinStar = 3;
  // With 2, the rating prompt is refused once CountShowRate has reached 2.
  int RateMaxCountShow = 2;
  float MusicTimeLatency = 0;
  int CustomDuration = 30;
  int CustomAmplitude = 60;
  int GameResultSongDisplay = 10;
  // The balance a newly created profile starts with; profiles loaded from file keep their own.
  int FirstTimeCoin = 100;
  float TimeSongDisplayImpression = 3;
  bool IsUseLowVersion = true;
  int FirstSongId = 100022;
  std::string MenuHomeListSongTag;
  int MenuHomeThemeIndex = 0;
  int NumbOfMissionEachDay = 3;
  int FirstSongThemeID = -1;
  float PlayerSpeed = 4.1f;
  bool UseAcceleration = true;
  float PlayerSpeedMax = 6;
  float AcceleratonStep = 0.5f;
  int ThemeCountChangeColor = 5;
  int MaingameStarDisableTutorial = 1;
  float FerverTimeDuration = 10;
  int FerverPerfectPoint = 5;
  int FerverCoolPoint = 2;
  int FerverTotalPoint = 350;
  int PerfectPoint = 10;
  int CoolPoint = 8;
  int FirstInitHeart = 2;
  int HeartOfFirstSong = 4;
  float MusicStepSpeed = 0.1f;
  float LimitGameSpeed = 1.4f;
  bool IsCameraFolow = false;
  float RatioCameraPosition = 0.85f;
  float CameraMoveSpeed = 1;
  float CameraVelocity = 1.8f;
  float CameraMinVelocity = 0;
  float RangeAddToPlayerPos = 0.8f;
  std::string MG_LimitDistance;
  int CoinSortType = 3;
  std::string DailyRewardCoin;
  int CoinRewardedAds = 100;
  int MaxNoteToDropKey = 100;
  int ChestMinCoin = 30;
  int ChestMaxCoin = 100;
  int CoinDropEndgame = 20;
  int StarToCoinRate = 15;
  float CoinCollectedRate = 1.5f;

  // The shared key-to-member table, returned by reference and not to be changed by callers.
  static const std::vector<RecordField<RemoteConfigDataModel>>& Fields();
};

// Declared beside the struct so that code including this header can convert the record through
// nlohmann::json.
void to_json(nlohmann::json& j, const RemoteConfigDataModel& r);
void from_json(const nlohmann::json& j, RemoteConfigDataModel& r);

}  // namespace Quorvel
