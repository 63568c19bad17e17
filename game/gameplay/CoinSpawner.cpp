#include "game/gameplay/CoinSpawner.h"

#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

void CoinSpawner::Awake() {
  const int sort = GameManager::Instance()->RemoteConfigData().CoinSortType;
  const bool known =
      sort >= static_cast<int>(TypeSort::TypeS) && sort <= static_cast<int>(TypeSort::Rectangle);
  m_coinSortType = known ? static_cast<TypeSort>(sort) : TypeSort::TypeS;
}

void CoinSpawner::Start() {
  m_countOfCoin = GameManager::Instance()->RemoteConfigData().CoinDropEndgame;
  const int rows = m_coinSortType == TypeSort::Rectangle ? m_retangleLengh : m_countOfCoin;
  timeGetCoin = m_timeSpawnerCoinAffterLastBox + m_timeAffterEatLastCoin +
                m_timeBetweenTwoCoin * static_cast<float>(rows);
}

}  // namespace Quorvel::Tarvona
