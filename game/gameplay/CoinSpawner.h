#pragma once
// The closing coin formation, laid once per game on "CreateCoin" after the chart's last event:
// an S-curve of single coins, a rhombus of 13 or 25, or a rectangle, its rows
// m_timeBetweenTwoCoin seconds of song time apart. Its length decides how long the game runs
// after the last note: timeGetCoin from the last event's end to the end of the game,
// m_timeAffterEatLastCoin from the fireworks to the end, both computed when the component
// starts.
//
// A formation that cannot be spread degenerates soundly: a single S-curve coin stands at x = 0,
// no coins are laid for a count of 0 or less, and a one-column rectangle stands at x = 0.
// Main thread only.

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/chart/TypeOfData.h"

namespace Quorvel::Engine {
class ObjectPool;
}

namespace Quorvel::Tarvona {

class BoxSpawner;

class CoinSpawner : public Engine::Component {
 public:
  using NoteDataModel = TypeOfData::NoteDataModel;
  enum class TypeSort { TypeS = 0, Rhombus13 = 1, Rhombus25 = 2, Rectangle = 3 };

  static inline float timeGetCoin = 0;
  static inline float m_timeAffterEatLastCoin = 3;

  // Set in the scene.
  Engine::Ref<BoxSpawner> m_boxSpawner;  // the chart, the road, the player and road distances
  Engine::Ref<Engine::ObjectPool> m_objectPool;

  float m_timeSpawnerCoinAffterLastBox = 2;  // song seconds from the last event to the first row
  float m_timeBetweenTwoCoin = 0.5f;         // song seconds between rows
  TypeSort m_coinSortType = TypeSort::Rhombus13;
  int m_retangleWidth = 3;
  int m_retangleLengh = 5;
  int m_countOfCoin = 0;  // coins of the S-curve

  std::vector<NoteDataModel> m_listNoteCoinData;  // one timing record per coin, in spawn order
  std::vector<float> ListCoinXPos;                // one x per coin, in spawn order
  int m_indexCountCoin = 0;                       // next timing record to use
  float m_stepcoin = 0;                           // x spacing within a row

  // Cubic Bézier value at param mapped from [start, end] onto [0, 1]; an empty interval gives
  // the value at its start.
  static float CalculateBezierHeightInInterval(double start, double end, double param, double y1,
                                               double y2, double y3, double y4);
  static float CalculateBezierHeight(double t, double y1, double y2, double y3, double y4);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CreateListCoins(const std::any& param);
  void SpawnCoin(int index);

 private:
  void LayS(const NoteDataModel& last);
  // Rows of the given coin counts, each centred on the road.
  void LayRows(const NoteDataModel& last, const std::vector<int>& rows);
  NoteDataModel CoinRecord(const NoteDataModel& last, int row) const;
};

}  // namespace Quorvel::Tarvona
