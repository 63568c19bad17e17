/*
 * Checks what starting and leaving a game do to the first-game flags, the static results, the
 * tracked events and the active scene. StartGame builds a config and a controller, a step lets the
 * game start, and OnLevaveGame ends it and brings in the results scene. The first-game decision
 * rests on a stored preference, while score and similar results are static members of the
 * controller, so both can carry over from one game to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/VessiqConfig.h"
#include "game/frontend/SceneID.h"
#include "game/services/TrackingManager.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

class MainGameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stored preferences can outlast a runtime, and a first-play mark left by an earlier test
    // would turn the next first game into a later one.
    Engine::PlayerPrefs::DeleteAll();
    runtime.Scenes().Register(static_cast<int>(SceneID::GameResult), "GameResult", [](Engine::Scene&) {});
  }

  MainGameController* StartGame() {
    // Nothing wakes until this scope closes on return, so the controller has its m_gameConfig by
    // then, and callers can read the first-game flags without a step.
    Engine::Runtime::BuildScope scene;
    auto* object = Engine::GameObject::Create("MainGame");
    auto* config = object->AddComponent<MainGameConfig>();
    auto* controller = object->AddComponent<MainGameController>();
    controller->m_gameConfig = config;
    return controller;
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : TrackingManager::Instance()->SentEvents()) names.push_back(e.name);
    return names;
  }

  Engine::Runtime runtime;
};

TEST_F(MainGameControllerTest, OnlyTheFirstGameOfAnInstallationIsAFirstGame) {
  MainGameController* first = StartGame();
  EXPECT_TRUE(VessiqConfig::IsTutorialForTheFirstTime);
  EXPECT_TRUE(VessiqConfig::IsFirstTimePlayGame);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("first_time_play_game"), 1);
  runtime.Step(0.016f);
  MainGameController::Star = 2;
  first->OnLevaveGame();
  runtime.Step(0.016f);  // the results scene replaces the main game
  EXPECT_EQ(runtime.Scenes().GetActiveScene().buildIndex(), 3);
  EXPECT_FALSE(VessiqConfig::IsTutorialForTheFirstTime);
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"first_time_end_game"}));
  // The star count set above is sent as text in the first parameter.
  EXPECT_EQ(TrackingManager::Instance()->SentEvents()[0].parameters[0].second, "2");

  MainGameController* second = StartGame();
  EXPECT_FALSE(VessiqConfig::IsTutorialForTheFirstTime);
  runtime.Step(0.016f);
  second->OnLevaveGame();
  // The count is still 1, because leaving a later game sends no first_time_end_game.
  EXPECT_EQ(EventNames().size(), 1u);
}

TEST_F(MainGameControllerTest, AnAbandonedFirstGameDoesNotBringTheTutorialBack) {
  MainGameController* first = StartGame();
  // The game goes away without OnLevaveGame. The stored mark was already written at its start, so
  // the next one still counts as a later game.
  Engine::Destroy(&first->gameObject());
  runtime.Step(0.016f);
  StartGame();
  EXPECT_FALSE(VessiqConfig::IsTutorialForTheFirstTime);
  EXPECT_FALSE(VessiqConfig::IsFirstTimePlayGame);
}

TEST_F(MainGameControllerTest, StartResetsResultsButKeepsTheProcessWideOnes) {
  MainGameController::Score = 50;
  MainGameController::NoteConsumed = 9;
  MainGameController::ReasonDie = MainGameController::REASON_WRONG_SHOT;
  MainGameController::CountNoteConsumedKey = 4;
  StartGame();
  runtime.Step(0.016f);
  EXPECT_EQ(MainGameController::Score, 0);
  EXPECT_EQ(MainGameController::NoteConsumed, 0);
  // The death reason and the key count carry over from before the start, unlike Score and
  // NoteConsumed.
  EXPECT_EQ(MainGameController::ReasonDie, "wrong_shot");
  EXPECT_EQ(MainGameController::CountNoteConsumedKey, 4);
}

TEST_F(MainGameControllerTest, LeavingPostsLeaveGamePlayAndFirstGameFailuresAreTracked) {
  struct Ear : Engine::Component {
    int heard = 0;
    void Hear(const std::any&) { ++heard; }
  };
  auto* ear = Engine::GameObject::Create("ear")->AddComponent<Ear>();
  RegisterListener(ear, EventInGameConfig::LogGameResult, &Ear::Hear);
  MainGameController* controller = StartGame();
  runtime.Step(0.016f);
  MainGameController::NoteConsumed = 17;
  controller->TrackingFirstTimeDie(MainGameController::REASON_EMPTY_LIFE);
  // Refers into the list of sent events, so it is read before leaving the game adds another one.
  const auto& die = TrackingManager::Instance()->SentEvents().back();
  EXPECT_EQ(die.name, "first_time_die");
  EXPECT_EQ(die.parameters, (std::vector<std::pair<std::string, std::string>>{
                                {"die_reason", "empty_life"}, {"song_last_note", "17"}}));
  controller->OnLevaveGame();
  EXPECT_EQ(ear->heard, 1);
}

}  // namespace
