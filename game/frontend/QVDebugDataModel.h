#pragma once
// Developer options; every option is off in a new record.

#include <string>

#include <nlohmann/json.hpp>

namespace Quorvel {

struct QVDebugDataModel {
  bool IsSkipAds = false;
  bool IsAutoPlay = false;
  std::string CurrentCountry;
  bool IsUserDebugSong = false;
  bool IsHideBox = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QVDebugDataModel, IsSkipAds, IsAutoPlay,
                                                CurrentCountry, IsUserDebugSong, IsHideBox)

}  // namespace Quorvel
