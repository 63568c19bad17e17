/*
 * Checks how CoinSpawner lays its closing coin formations and how a TriggerCoin reacts to the gun.
 * Lay sets a formation and a coin count, runs the spawner's Start, posts CreateCoin and collects
 * the active coins under the road. The tests then compare those coins by index with the spawner's
 * own note list and with timeGetCoin, so both have to be in the same order. The remote config
 * lives in a singleton and is changed along the way, which is why TearDown writes its values back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/GameLayerConfig.h"
#include "game/gameplay/CoinSpawner.h"
#include "game/gameplay/TriggerCoin.h"
#include "tests/game/chart/MainGameFixture.h"

namespace Quorvel::Tarvona {
namespace {

using TypeSort = CoinSpawner::TypeSort;

// The main game on a quiet chart (last event at 20 s), ready to lay its closing formation.
class Coins : public MainGame {
 protected:
  void SetUp() override {
    Load(QuietChart());
    coins = Engine::FindObjectOfType<CoinSpawner>();
    ASSERT_TRUE(coins);
  }
  void TearDown() override {
    // GameManager outlives a single test, so a coin count or sort left behind here would change
    // the formation in whichever test runs next.
    GameManager::Instance()->RemoteConfigData().CoinDropEndgame = 20;
    GameManager::Instance()->RemoteConfigData().CoinSortType = 3;
  }

  // Lays the formation as the end of the song asks for it.
  std::vector<TriggerCoin*> Lay(TypeSort sort, int countOfCoin = 20) {
    GameManager::Instance()->RemoteConfigData().CoinDropEndgame = countOfCoin;
    // The sort is written straight to the field because the spawner took its own from CoinSortType
    // when it was added; Start leaves this value in place.
    coins->m_coinSortType = sort;
    coins->Start();
    PostEvent(EventInGameConfig::CreateCoin);
    std::vector<TriggerCoin*> laid;
    for (const auto& child : controller->ParentRoad->children()) {
      // Inactive coins are skipped, so a test can lay a second formation after switching off the
      // first and count the new coins alone.
      if (auto* coin = child->GetComponent<TriggerCoin>(); coin && child->activeSelf())
        laid.push_back(coin);
    }
    return laid;
  }
  static float X(const TriggerCoin* coin) { return coin->transform().position().x; }
  float LastStart() const { return reader->Data.eventList.back().StartTime; }
  // Time of a coin's note after the chart's last event: with that event at 20 s, a coin at 22 s
  // gives 2.
  float RowTime(int coin) const {
    return coins->m_listNoteCoinData[static_cast<std::size_t>(coin)].StartTime - LastStart();
  }

  CoinSpawner* coins = nullptr;
};

TEST_F(Coins, AFormationValueThatIsNoFormationGivesTheSCurve) {
  const struct {
    int remote;
    TypeSort sort;
  } cases[] = {{7, TypeSort::TypeS}, {-1, TypeSort::TypeS}, {0, TypeSort::TypeS},
               {2, TypeSort::Rhombus25}, {3, TypeSort::Rectangle}};
  for (const auto& c : cases) {
    GameManager::Instance()->RemoteConfigData().CoinSortType = c.remote;
    // The remote number is turned into a sort while the component is being added, so no frame has
    // to run before the check.
    auto* made = Engine::GameObject::Create("Coins")->AddComponent<CoinSpawner>();
    EXPECT_EQ(made->m_coinSortType, c.sort) << "CoinSortType " << c.remote;
  }
}

TEST_F(Coins, TheSCurveRidesHalfASecondApartAndStartsAndEndsInTheMiddle) {
  const auto laid = Lay(TypeSort::TypeS);
  ASSERT_EQ(laid.size(), 20u);
  // The value fits 5 s plus half a second per row: 20 rows of one coin give 15, the 5 rows of the
  // rectangle give 7.5, one coin gives 5.5 and none gives 5.
  EXPECT_FLOAT_EQ(CoinSpawner::timeGetCoin, 15);
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(RowTime(i), 2 + 0.5f * static_cast<float>(i), 1e-4f);
  EXPECT_EQ(coins->m_listNoteCoinData.front().StartAndEndRange, TypeOfData::StartEndRange::Start);
  EXPECT_EQ(coins->m_listNoteCoinData.back().StartAndEndRange, TypeOfData::StartEndRange::END);
  EXPECT_NEAR(X(laid.front()), 0, 1e-5f);
  EXPECT_NEAR(X(laid.back()), 0, 1e-5f);
  float right = 0;
  float left = 0;
  for (const TriggerCoin* coin : laid) {
    right = std::max(right, X(coin));
    left = std::min(left, X(coin));
    EXPECT_EQ(coin->gameObject().layer(), GameLayerConfig::Layer_Coin_Item);
  }
  EXPECT_NEAR(right, 2.89f, 0.02f);
  EXPECT_NEAR(left, -2.89f, 0.02f);
  // Each coin stands where its time meets the player, as a note would.
  const Engine::Vector3 first =
      spawner->ParseTimeNoteToZPosition(Engine::Vector3(0), coins->m_listNoteCoinData.front());
  EXPECT_NEAR(laid.front()->transform().localPosition().z, first.z, 1e-3f);
}

TEST_F(Coins, RhombusAndRectangleRowsAreCentredAndSpaced) {
  auto laid = Lay(TypeSort::Rhombus13);
  ASSERT_EQ(laid.size(), 13u);
  // Rows 0 and 1 hold four coins between them, so index 4 is the left end of the middle row. Row 2
  // is due at 2 + 0.5 * 2 = 3 s.
  const float middle[] = {-2.5f, -1.25f, 0, 1.25f, 2.5f};
  for (int j = 0; j < 5; ++j) {
    EXPECT_FLOAT_EQ(X(laid[static_cast<std::size_t>(4 + j)]), middle[j]);
    EXPECT_NEAR(RowTime(4 + j), 3, 1e-4f) << "the middle row is row 2";
  }

  // Coins of the first formation would otherwise still be active under the road and be counted
  // with the rectangle.
  for (TriggerCoin* coin : laid) coin->gameObject().SetActive(false);
  laid = Lay(TypeSort::Rectangle);
  ASSERT_EQ(laid.size(), 15u);
  EXPECT_FLOAT_EQ(CoinSpawner::timeGetCoin, 7.5f);
  for (int i = 0; i < 15; ++i) {
    // Three coins to a row, filled from left to right: coin 7 is column 7 % 3 = 1, so x is 0, and
    // row 7 / 3 = 2, so its time is 3 s.
    EXPECT_FLOAT_EQ(X(laid[static_cast<std::size_t>(i)]), -2.5f + 2.5f * static_cast<float>(i % 3));
    EXPECT_NEAR(RowTime(i), 2 + 0.5f * static_cast<float>(i / 3), 1e-4f);
  }
}

TEST_F(Coins, FormationsThatCannotSpreadStandInTheMiddle) {
  auto laid = Lay(TypeSort::TypeS, 1);
  ASSERT_EQ(laid.size(), 1u);
  // One coin has no gap to spread over. The exact comparison also fails on NaN, which dividing
  // zero by zero gaps would give.
  EXPECT_EQ(X(laid.front()), 0);
  EXPECT_FLOAT_EQ(CoinSpawner::timeGetCoin, 5.5f);
  laid.front()->gameObject().SetActive(false);

  EXPECT_TRUE(Lay(TypeSort::TypeS, 0).empty());
  EXPECT_FLOAT_EQ(CoinSpawner::timeGetCoin, 5);

  // A rectangle one coin wide keeps its five rows, so 5 coins are left of the usual 15.
  coins->m_retangleWidth = 1;
  laid = Lay(TypeSort::Rectangle);
  ASSERT_EQ(laid.size(), 5u);
  for (const TriggerCoin* coin : laid) EXPECT_EQ(X(coin), 0);
}

TEST_F(Coins, TheGunHidesACoinAndCannotTakeItAgainOnceItHasLeft) {
  const auto laid = Lay(TypeSort::TypeS, 1);
  ASSERT_EQ(laid.size(), 1u);
  TriggerCoin* coin = laid.front();
  auto* collider = coin->gameObject().GetComponent<Engine::Collider>();
  // The trigger methods are called by hand with a collider on the player's layer, so the result
  // does not depend on a physics step finding the overlap.
  auto* gun = Engine::GameObject::Create("Gun")->AddComponent<Engine::Collider>();
  gun->gameObject().SetLayer(GameLayerConfig::Layer_Main_Player);
  coin->OnTriggerEnter(*gun);
  EXPECT_FALSE(coin->m_coinSprite->activeSelf());
  EXPECT_TRUE(collider->enabled()) << "the gun's own trigger still has to count it";
  coin->OnTriggerExit(*gun);
  EXPECT_FALSE(collider->enabled());
  // Back from the pool it is a fresh coin.
  coin->gameObject().SetActive(false);
  // Switching the object on again has to undo both changes, the hidden sprite and the disabled
  // collider, or a reused coin would be invisible or impossible to collect.
  coin->gameObject().SetActive(true);
  EXPECT_TRUE(coin->m_coinSprite->activeSelf());
  EXPECT_TRUE(collider->enabled());
}

}  // namespace
}  // namespace Quorvel::Tarvona
