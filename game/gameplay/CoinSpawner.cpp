/*
 * Turns the chart's last event into a coin formation when the CreateCoin event arrives. Each coin
 * needs a timing record and an x, held in two parallel lists: LayRows fills both, while LayS fills
 * only the records and relies on the x values Start computed. SpawnCoin then pairs them through
 * m_indexCountCoin and places each coin on the road.
 */
#include "game/gameplay/CoinSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/GenerateAndSortNoteType.h"
#include "game/chart/JsonReader.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

namespace {

// Each entry is the number of coins in one row; the rhombus rows add up to 13 and 25, and a 3 by 5
// rectangle gives five rows of 3. Negative sizes count as 0, since a negative length cast to
// size_t would ask for a huge vector. The S-curve has no rows here because LayS handles it.
std::vector<int> RowsOf(CoinSpawner::TypeSort sort, int width, int length) {
  switch (sort) {
    case CoinSpawner::TypeSort::Rhombus13:
      return {1, 3, 5, 3, 1};
    case CoinSpawner::TypeSort::Rhombus25:
      return {1, 2, 3, 4, 5, 4, 3, 2, 1};
    case CoinSpawner::TypeSort::Rectangle:
      return std::vector<int>(static_cast<std::size_t>(std::max(length, 0)), std::max(width, 0));
    case CoinSpawner::TypeSort::TypeS:
      break;
  }
  return {};
}

}  // namespace

float CoinSpawner::CalculateBezierHeightInInterval(double start, double end, double param,
                                                    double y1, double y2, double y3, double y4) {
  const double t = end == start ? 0.0 : (param - start) / (end - start);
  return CalculateBezierHeight(t, y1, y2, y3, y4);
}

float CoinSpawner::CalculateBezierHeight(double t, double y1, double y2, double y3, double y4) {
  const double u = 1 - t;
  // The four weights add up to 1, so t = 0 gives exactly y1 and t = 1 exactly y4.
  return static_cast<float>(u * u * u * y1 + 3 * t * u * u * y2 + 3 * t * t * u * y3 +
                            t * t * t * y4);
}

// A remote value outside the enum falls back to the S-curve. This has to happen before Start,
// which sizes the closing time by the formation.
void CoinSpawner::Awake() {
  const int sort = GameManager::Instance()->RemoteConfigData().CoinSortType;
  const bool known =
      sort >= static_cast<int>(TypeSort::TypeS) && sort <= static_cast<int>(TypeSort::Rectangle);
  m_coinSortType = known ? static_cast<TypeSort>(sort) : TypeSort::TypeS;
}

void CoinSpawner::Start() {
  m_countOfCoin = std::max(0, GameManager::Instance()->RemoteConfigData().CoinDropEndgame);
  const int rows = m_coinSortType == TypeSort::Rectangle ? std::max(0, m_retangleLengh) : m_countOfCoin;
  // A rectangle of 5 rows with the default times gives 2 + 3 + 0.5 * 5 = 7.5 seconds.
  timeGetCoin = m_timeSpawnerCoinAffterLastBox + m_timeAffterEatLastCoin +
                m_timeBetweenTwoCoin * static_cast<float>(rows);
  ListCoinXPos.clear();
  // The last coin has index count - 1 and so lands on t = 1. The opposite inner control points
  // bend the curve right, then left: five coins with limits -1 and 1 stand at 0, 1.125, 0, -1.125
  // and 0.
  const double end = m_countOfCoin - 1;
  for (int i = 0; i < m_countOfCoin; ++i) {
    ListCoinXPos.push_back(CalculateBezierHeightInInterval(
        0, std::max(end, 0.0), i, 0, VessiqConfig::RightPosLimit * 4, VessiqConfig::LeftPosLimit * 4,
        0));
  }
}

void CoinSpawner::OnEnable() {
  RegisterListener(this, EventInGameConfig::CreateCoin, &CoinSpawner::CreateListCoins);
}

void CoinSpawner::OnDisable() {
  RemoveListener(this, EventInGameConfig::CreateCoin, &CoinSpawner::CreateListCoins);
}

CoinSpawner::NoteDataModel CoinSpawner::CoinRecord(const NoteDataModel& last, int row) const {
  NoteDataModel record;
  // Time counts from the last event's start: at 60 seconds, row 3 falls on 60 + 2 + 1.5 = 63.5.
  record.StartTime = last.StartTime + m_timeSpawnerCoinAffterLastBox +
                     m_timeBetweenTwoCoin * static_cast<float>(row);
  record.NoteType = TypeOfData::NoteTypes::ZicZac;
  record.StartAndEndRange = TypeOfData::StartEndRange::None;
  record.NoteTypeIndex = static_cast<int>(m_coinSortType);
  return record;
}

void CoinSpawner::CreateListCoins(const std::any&) {
  const BoxSpawner* spawner = m_boxSpawner.Get();
  const JsonReader* reader = spawner ? spawner->m_jsonReader.Get() : nullptr;
  // Without a chart event there is no time to hang the coins on, so nothing is laid.
  if (!reader || reader->Data.eventList.empty()) return;
  const NoteDataModel last = reader->Data.eventList.back();
  if (m_coinSortType == TypeSort::TypeS) {
    LayS(last);
  } else {
    LayRows(last, RowsOf(m_coinSortType, m_retangleWidth, m_retangleLengh));
  }
  for (int i = 0; i < static_cast<int>(m_listNoteCoinData.size()); ++i) SpawnCoin(i);
}

void CoinSpawner::LayS(const NoteDataModel& last) {
  m_listNoteCoinData.clear();
  // Each coin is a row of its own, so the coin index serves as the row number.
  for (int i = 0; i < m_countOfCoin; ++i) m_listNoteCoinData.push_back(CoinRecord(last, i));
  if (!m_listNoteCoinData.empty()) {
    // With a single coin, front and back are the same record and the END mark wins.
    m_listNoteCoinData.front().StartAndEndRange = TypeOfData::StartEndRange::Start;
    m_listNoteCoinData.back().StartAndEndRange = TypeOfData::StartEndRange::END;
  }
  m_indexCountCoin = 0;
}

void CoinSpawner::LayRows(const NoteDataModel& last, const std::vector<int>& rows) {
  const float width = VessiqConfig::RightPosLimit - VessiqConfig::LeftPosLimit;
  if (m_coinSortType == TypeSort::Rectangle) {
    // The outer coins stand on the road's edges: on a road 4 wide, three columns are 2 apart at
    // -2, 0 and 2. One column gets step 0, which avoids dividing by zero.
    m_stepcoin = m_retangleWidth > 1 ? width / static_cast<float>(m_retangleWidth - 1) : 0;
  } else {
    // A quarter of the width makes the widest row of 5 coins, with its 4 gaps, span the road
    // exactly.
    m_stepcoin = width * 0.25f;
  }
  // Drops the x values Start laid for the S-curve, so both lists grow together, one entry per
  // coin.
  ListCoinXPos.clear();
  m_listNoteCoinData.clear();
  m_indexCountCoin = 0;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const int count = rows[static_cast<std::size_t>(row)];
    for (int j = 0; j < count; ++j) {
      // Subtracting half the row's length centres it: at step 1, a row of 3 stands at -1, 0 and 1.
      ListCoinXPos.push_back(m_stepcoin * static_cast<float>(j) -
                             m_stepcoin * static_cast<float>(count - 1) * 0.5f);
      m_listNoteCoinData.push_back(CoinRecord(last, row));
    }
  }
}

void CoinSpawner::SpawnCoin(int index) {
  Engine::ObjectPool* pool = m_objectPool.Get();
  const BoxSpawner* spawner = m_boxSpawner.Get();
  if (!pool || !spawner || index < 0 || index >= static_cast<int>(ListCoinXPos.size()) ||
      m_indexCountCoin >= static_cast<int>(m_listNoteCoinData.size())) {
    return;
  }
  const Engine::GameObject* player = spawner->PlayerPosition.Get();
  Engine::GameObject* road = spawner->ParentRoad.Get();
  // Without a player the coin spawns at the origin unrotated, and without a road it gets no
  // parent.
  Engine::GameObject* coin =
      pool->Spawn(VessiqConfig::CoinName, player ? player->transform().position() : Engine::Vector3(0),
                  player ? player->transform().rotation() : Engine::Math::Identity(),
                  road ? &road->transform() : nullptr);
  if (!coin) return;
  coin->SetLayer(GameLayerConfig::Layer_Coin_Item);
  const auto record = static_cast<std::size_t>(m_indexCountCoin);
  // Sets the place along the road first, as this overwrites all three coordinates; the world x is
  // then replaced on its own, keeping the resulting y and z.
  coin->transform().SetLocalPosition(
      spawner->ParseTimeNoteToZPosition(Engine::Vector3(0), m_listNoteCoinData[record]));
  Engine::Vector3 world = coin->transform().position();
  world.x = ListCoinXPos[static_cast<std::size_t>(index)];
  coin->transform().SetPosition(world);
  // Moves on only after a successful spawn, so a failed one uses up no record.
  ++m_indexCountCoin;
  // Leaves the x of the latest coin in the shared value.
  GenerateAndSortNoteType::m_xOfLastBox = world.x;
}

}  // namespace Quorvel::Tarvona
