/*
 * Switches between road surfaces, outright at the start and with a fade later; when ListAt finds
 * no entry for the index, nothing changes.
 */
#include "game/scenery/RoadGroupManager.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/ListAt.h"
#include "game/scenery/ChangeThemeConfig.h"
#include "game/scenery/FadeColorInObject.h"

namespace Quorvel {

void RoadGroupManager::InitFirstColor(int index) {
  const auto* chosen = Tarvona::ListAt(m_arrayRoads, index);
  if (!chosen) return;
  for (const auto& road : m_arrayRoads) {
    if (road) road->gameObject().SetActive(road == *chosen);
  }
  m_currentRoad = *chosen;
}

void RoadGroupManager::StartChangeColor(int index) {
  const auto* next = Tarvona::ListAt(m_arrayRoads, index);
  if (!next || !*next) return;
  if (m_currentRoad) m_currentRoad->FadeOut(ChangeThemeConfig::TimeChangeBackground);
  (*next)->gameObject().SetActive(true);
  // Replaced after the fade-out call, which needs the old reference; a later change then fades out
  // this surface.
  m_currentRoad = *next;
  (*next)->FadeIn(0);
}

}  // namespace Quorvel
