/*
 * Ties the remote values to their JSON keys through one table, which both directions of the
 * conversion share. Writing and reading each hand that table to a general record helper, so
 * neither names a field itself. A value therefore takes part in the conversion only if it has a
 * row in the table.
 */
#include "game/profile/RemoteConfigDataModel.h"

namespace Quorvel {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Later calls return the same table without building it again.
const std::vector<RecordField<RemoteConfigDataModel>>& RemoteConfigDataModel::Fields() {
  using R = RemoteConfigDataModel;
  // Each row pairs a key with a pointer to the member that holds its value, so strings, flags,
  // whole numbers and fractions can share one list. The key is plain text that the compiler does
  // not compare with the member's name: a misspelt key still builds but no longer matches the
  // delivered one. A field added to the struct needs its own row here, and renaming a member means
  // changing both halves of its row.
  static const std::vector<RecordField<R>> fields = {
      {"ABSegment", &R::ABSegment},
      {"URLGame", &R::URLGame},
      {"URLMoreGame", &R::URLMoreGame},
      {"URLPolicy", &R::URLPolicy},
      {"URLTermOfService", &R::URLTermOfService},
      {"URLStorages", &R::URLStorages},
      {"LocalizeSupport", &R::LocalizeSupport},
      {"IsWaitAdsLoaded", &R::IsWaitAdsLoaded},
      {"RewardedAdsTimeWaitLoad", &R::RewardedAdsTimeWaitLoad},
      {"RewardedContinueForceShow", &R::RewardedContinueForceShow},
      {"ContinueTimeClose", &R::ContinueTimeClose},
      {"IsAutoClosePopupContinue", &R::IsAutoClosePopupContinue},
      {"ContinueTimeShowButtonClose", &R::ContinueTimeShowButtonClose},
      {"SongIndex", &R::SongIndex},
      {"SongUseRegion", &R::SongUseRegion},
      {"SongUseCountry", &R::SongUseCountry},
      {"PopupMenuHomeCountToShow", &R::PopupMenuHomeCountToShow},
      {"PopupDailyReward", &R::PopupDailyReward},
      {"PopupRateUs", &R::PopupRateUs},
      {"RateMinStar", &R::RateMinStar},
      {"RateMaxCountShow", &R::RateMaxCountShow},
      {"MusicTimeLatency", &R::MusicTimeLatency},
      {"CustomDuration", &R::CustomDuration},
      {"CustomAmplitude", &R::CustomAmplitude},
      {"GameResultSongDisplay", &R::GameResultSongDisplay},
      {"FirstTimeCoin", &R::FirstTimeCoin},
      {"TimeSongDisplayImpression", &R::TimeSongDisplayImpression},
      {"IsUseLowVersion", &R::IsUseLowVersion},
      {"FirstSongId", &R::FirstSongId},
      {"MenuHomeListSongTag", &R::MenuHomeListSongTag},
      {"MenuHomeThemeIndex", &R::MenuHomeThemeIndex},
      {"NumbOfMissionEachDay", &R::NumbOfMissionEachDay},
      {"FirstSongThemeID", &R::FirstSongThemeID},
      {"PlayerSpeed", &R::PlayerSpeed},
      {"UseAcceleration", &R::UseAcceleration},
      {"PlayerSpeedMax", &R::PlayerSpeedMax},
      {"AcceleratonStep", &R::AcceleratonStep},
      {"ThemeCountChangeColor", &R::ThemeCountChangeColor},
      {"MaingameStarDisableTutorial", &R::MaingameStarDisableTutorial},
      {"FerverTimeDuration", &R::FerverTimeDuration},
      {"FerverPerfectPoint", &R::FerverPerfectPoint},
      {"FerverCoolPoint", &R::FerverCoolPoint},
      {"FerverTotalPoint", &R::FerverTotalPoint},
      {"PerfectPoint", &R::PerfectPoint},
      {"CoolPoint", &R::CoolPoint},
      {"FirstInitHeart", &R::FirstInitHeart},
      {"HeartOfFirstSong", &R::HeartOfFirstSong},
      {"MusicStepSpeed", &R::MusicStepSpeed},
      {"LimitGameSpeed", &R::LimitGameSpeed},
      {"IsCameraFolow", &R::IsCameraFolow},
      {"RatioCameraPosition", &R::RatioCameraPosition},
      {"CameraMoveSpeed", &R::CameraMoveSpeed},
      {"CameraVelocity", &R::CameraVelocity},
      {"CameraMinVelocity", &R::CameraMinVelocity},
      {"RangeAddToPlayerPos", &R::RangeAddToPlayerPos},
      {"MG_LimitDistance", &R::MG_LimitDistance},
      {"CoinSortType", &R::CoinSortType},
      {"DailyRewardCoin", &R::DailyRewardCoin},
      {"CoinRewardedAds", &R::CoinRewardedAds},
      {"MaxNoteToDropKey", &R::MaxNoteToDropKey},
      {"ChestMinCoin", &R::ChestMinCoin},
      {"ChestMaxCoin", &R::ChestMaxCoin},
      {"CoinDropEndgame", &R::CoinDropEndgame},
      {"StarToCoinRate", &R::StarToCoinRate},
      {"CoinCollectedRate", &R::CoinCollectedRate},
  };
  return fields;
}

// nlohmann::json finds this function by its name and its argument's namespace, so it has to stay a
// free function in Quorvel. Whatever j held before is replaced.
void to_json(nlohmann::json& j, const RemoteConfigDataModel& r) {
  j = RecordToJson(r, RemoteConfigDataModel::Fields());
}

// The counterpart of to_json, found by the same lookup. It fills a record that already exists, so
// a default-constructed one arrives here with the defaults from its declaration.
void from_json(const nlohmann::json& j, RemoteConfigDataModel& r) {
  RecordFromJson(j, r, RemoteConfigDataModel::Fields());
}

}  // namespace Quorvel
