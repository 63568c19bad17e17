/*
 * Turns a star total into the note distance that play reads from VessiqConfig, trying the remote
 * table before each lookup.
 */
#include "game/core/MainGameConfig.h"

#include "game/core/Common.h"
#include "game/core/VessiqConfig.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"

namespace Quorvel {

void MainGameConfig::Init() {
  FetchDataToLimitDistance();
  ParseTotalStarToTemplateMode(ProfileManager::Instance()->GetTotalStar());
}

void MainGameConfig::FetchDataToLimitDistance() {
  if (m_isInit || !m_templateData) return;
  const std::string& text = GameManager::Instance()->RemoteConfigData().MG_LimitDistance;
  if (text.empty()) return;
  // Set before parsing, so a malformed text is tried and warned about once; an empty text is tried
  // again later.
  m_isInit = true;
  try {
    m_templateData = nlohmann::json::parse(text).get<LimitDistanceDataModel>();
  } catch (const std::exception& e) {
    Common::LogWarningFormat("MG_LimitDistance is not a star table ({}); the built-in one stays",
                             e.what());
  }
}

void MainGameConfig::ParseTotalStarToTemplateMode(int totalStar) {
  FetchDataToLimitDistance();
  float distance = m_defaultLimitDistance;
  if (m_templateData) {
    for (const auto& row : m_templateData->ListData) {
      // The last match wins, so rows must ascend: with 0→15 and 50→12, 60 stars give 12.
      if (totalStar >= row.Star) distance = row.LimitDistance;
    }
  }
  VessiqConfig::LimitDistanceBetweenTwoBox = distance;
}

}  // namespace Quorvel
