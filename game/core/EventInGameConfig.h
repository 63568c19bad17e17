#pragma once
// Names of the string-keyed events of play. The field is how code names the event; the text is
// the key the bus files it under.

namespace Quorvel {

struct EventInGameConfig {
  static constexpr const char* OnchangeNumbOfItem = "OnchangeNumbOfItem";
  static constexpr const char* OnChangeStatusAchievement = "OnChangeStatusAchievement";
  static constexpr const char* OnChangeStatusDailyQuest = "OnChangeStatusDailyQuest";
  static constexpr const char* GameDataLoading = "DataLoading";
  static constexpr const char* GameDataIsLoaded = "LoadedData";
  static constexpr const char* StartGame = "StartGame";
  static constexpr const char* CreateCoin = "CreateCoin";
  static constexpr const char* GunActive = "GunACtive";
  static constexpr const char* BeginGamePlay = "BeginGamePlay";
  static constexpr const char* LogGameResult = "LeaveGamePlay";
  static constexpr const char* OnGamePause = "GamePause";
  static constexpr const char* SetStateContinue = "SetStateContinue";
  static constexpr const char* OnGameContinue = "GameContinue";
};

}  // namespace Quorvel
