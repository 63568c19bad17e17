#pragma once
// Picks the minimum road distance between consecutive notes from the player's star total, from
// a star table that the remote value MG_LimitDistance may replace once per main game.

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace Quorvel {

struct LimitDistanceDataItem {
  int Star = 0;
  float LimitDistance = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LimitDistanceDataItem, Star, LimitDistance)

struct LimitDistanceDataModel {
  std::vector<LimitDistanceDataItem> ListData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LimitDistanceDataModel, ListData)

class MainGameConfig : public Engine::Component {
 public:
  float m_defaultLimitDistance = 15;
  std::optional<LimitDistanceDataModel> m_templateData;  // the built-in table, set in the scene
  bool m_isInit = false;

  void Init();
  void FetchDataToLimitDistance();
  void ParseTotalStarToTemplateMode(int totalStar);
};

}  // namespace Quorvel
