/*
 * Exercises value rules of the game core through small tables and direct calls: a random draw from
 * two bands, the star table that sets the distance between two boxes, the permitted game state
 * changes, a vector used as a stack, and the back key actions. The distance and the game state are
 * static and outlive a test, so the tests write the inputs they depend on before reading a result.
 * Those that need GameManager or game objects create an Engine::Runtime first.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/ListExtension.h"
#include "game/core/MainGameConfig.h"
#include "game/core/MainGameState.h"
#include "game/core/VessiqConfig.h"
#include "game/profile/GameManager.h"

using namespace Quorvel;
using Quorvel::Tarvona::MainGameState;
using GameState = MainGameState::GameState;

namespace {

TEST(GameLayerConfig, RandomOutRangeAlternatesSidesWithinTheBands) {
  Engine::Random::InitState(3);
  // Zero can stand for no previous draw, because both bands begin 12.5 units away from it.
  float previous = 0;
  for (int i = 0; i < 500; ++i) {
    const float x = GameLayerConfig::RandomOutRange();
    EXPECT_TRUE((x >= -20 && x <= -12.5f) || (x >= 12.5f && x <= 20)) << x;
    if (previous != 0) {
      EXPECT_NE(x < 0, previous < 0) << "two results on one side";
    }
    previous = x;
  }
}

struct StarCase {
  const char* remote;
  int totalStar;
  float expected;
};

class StarTable : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarTable, LastMatchingRowWinsAndTheDefaultIsFifteen) {
  Engine::Runtime runtime;
  GameManager::Instance()->RemoteConfigData().MG_LimitDistance = GetParam().remote;
  auto* config = Engine::GameObject::Create("c")->AddComponent<MainGameConfig>();
  // The rows are not in star order. With 35 stars all three thresholds are met and the last row in
  // the list gives 20, although the 30-star row would give 18; with 5 stars only the first row
  // matches and gives 12.
  config->m_templateData = LimitDistanceDataModel{{{0, 12}, {30, 18}, {10, 20}}};
  config->ParseTotalStarToTemplateMode(GetParam().totalStar);
  EXPECT_FLOAT_EQ(VessiqConfig::LimitDistanceBetweenTwoBox, GetParam().expected);
}

// A readable remote table replaces the template, so 0 stars miss its single 1-star row and leave
// the default 15. Empty or unreadable text falls back to the template, hence 20 for 35 stars.
INSTANTIATE_TEST_SUITE_P(
    Rows, StarTable,
    ::testing::Values(StarCase{"", 35, 20}, StarCase{"", 5, 12},
                      StarCase{R"({"ListData":[{"Star":1,"LimitDistance":9}]})", 0, 15},
                      StarCase{R"({"ListData":[{"Star":1,"LimitDistance":9}]})", 3, 9},
                      StarCase{"not json", 35, 20}));

TEST(MainGameConfig, AnEmptyRemoteTableIsReadAgainNextTime) {
  Engine::Runtime runtime;
  auto& remote = GameManager::Instance()->RemoteConfigData();
  remote.MG_LimitDistance = "";
  auto* config = Engine::GameObject::Create("c")->AddComponent<MainGameConfig>();
  config->m_templateData = LimitDistanceDataModel{};
  config->ParseTotalStarToTemplateMode(0);
  // With no row in either table the config stays uninitialised, which lets the second call parse
  // the new remote text.
  EXPECT_FALSE(config->m_isInit);
  remote.MG_LimitDistance = R"({"ListData":[{"Star":0,"LimitDistance":11}]})";
  config->ParseTotalStarToTemplateMode(0);
  EXPECT_TRUE(config->m_isInit);
  EXPECT_FLOAT_EQ(VessiqConfig::LimitDistanceBetweenTwoBox, 11);
}

TEST(MainGameState, TransitionsFollowTheTable) {
  struct Case {
    GameState from;
    bool (*op)();
    bool changes;
    GameState to;
  };
  const Case cases[] = {
      {GameState::None, MainGameState::SetGameIsReadyStart, true, GameState::ReadyStart},
      {GameState::Playing, MainGameState::SetGameIsReadyStart, false, GameState::Playing},
      {GameState::ReadyStart, MainGameState::SetGameIsPlaying, true, GameState::Playing},
      {GameState::GameOver, MainGameState::SetGameIsPlaying, true, GameState::Playing},
      {GameState::GameEnded, MainGameState::SetGameIsPlaying, false, GameState::GameEnded},
      {GameState::Playing, MainGameState::SetStateGameOver, true, GameState::GameOver},
      {GameState::GameOver, MainGameState::SetStateGameOver, false, GameState::GameOver},
      {GameState::Playing, MainGameState::SetStateGameEnded, true, GameState::GameEnded},
      {GameState::ReadyStart, MainGameState::SetStateGameEnded, false, GameState::ReadyStart},
  };
  for (const Case& c : cases) {
    // The state is static, so each row writes its own starting state; a refused change returns
    // false and leaves that state as it was.
    MainGameState::MainGamePlayState = c.from;
    EXPECT_EQ(c.op(), c.changes) << ToString(c.from);
    EXPECT_EQ(MainGameState::MainGamePlayState, c.to) << ToString(c.from);
  }
  MainGameState::MainGamePlayState = GameState::GameEnded;
  MainGameState::FirstInitGame();
  EXPECT_EQ(MainGameState::MainGamePlayState, GameState::None);
}

TEST(ListExtension, TheTopOfTheStackIsIndexZero) {
  std::vector<int> stack;
  ListExtension::Push(stack, 1);
  ListExtension::Push(stack, 2);
  EXPECT_EQ(ListExtension::Pop(stack), 2);
  ListExtension::Push(stack, 3);
  // The stack is {3, 1} here, so index 1 takes the oldest item, not the top.
  EXPECT_EQ(ListExtension::Pop(stack, 1), 1);
  EXPECT_EQ(stack, (std::vector<int>{3}));
}

TEST(GameManager, BackKeyRunsTheLaterPushedActionFirst) {
  Engine::Runtime runtime;
  auto* gm = GameManager::Instance();
  std::vector<int> ran;
  gm->AddButtonBackAction([&] { ran.push_back(1); });
  gm->AddButtonBackAction([&] { ran.push_back(2); });
  gm->ExcuteButtonBackAction();
  gm->ExcuteButtonBackAction();
  gm->ExcuteButtonBackAction();  // empty: nothing
  EXPECT_EQ(ran, (std::vector<int>{2, 1}));
}

}  // namespace
