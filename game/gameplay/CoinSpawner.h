#pragma once
// The closing coin formation's timing, which decides how long the game runs after the last
// note: timeGetCoin from the last event's end to the end of the game, m_timeAffterEatLastCoin
// from the fireworks to the end. Computed when the component starts.

#include "engine/core/Component.h"

namespace Quorvel::Tarvona {

class CoinSpawner : public Engine::Component {
 public:
  enum class TypeSort { TypeS = 0, Rhombus13 = 1, Rhombus25 = 2, Rectangle = 3 };

  static inline float timeGetCoin = 0;
  static inline float m_timeAffterEatLastCoin = 3;

  float m_timeSpawnerCoinAffterLastBox = 2;  // song seconds from the last event to the first row
  float m_timeBetweenTwoCoin = 0.5f;         // song seconds between rows
  TypeSort m_coinSortType = TypeSort::Rhombus13;
  int m_retangleLengh = 5;
  int m_countOfCoin = 0;

  void Awake() override;
  void Start() override;
};

}  // namespace Quorvel::Tarvona
