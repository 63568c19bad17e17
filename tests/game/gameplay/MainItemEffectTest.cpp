/*
 * Checks the lives kept by MainItemEffect: how many a song starts with, and that losing the last
 * one pauses the game a single time and records why. The fixture counts OnGamePause events, while
 * Start builds a new effect layer for a given song and runs the frame in which its lives are set.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/frontend/QVGameConfig.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/UIGameplay.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {
namespace {

class LivesTest : public ::testing::Test {
 protected:
  LivesTest() {
    EventDispatcher::Instance()->RegisterListener(
        EventInGameConfig::OnGamePause, EventCallback{Engine::CallbackKey::Tagged(this, nullptr),
                                                      [this](const std::any&) { ++pauses; }});
  }
  // The effect layer of a game of the song, once it has started.
  MainItemEffect* Start(int songId) {
    // Chosen before the layer is built, since the number of lives depends on the current song.
    GameManager::Instance()->CurrentSong.ID = songId;
    MainItemEffect* effect = nullptr;
    {
      Engine::Runtime::BuildScope scope;
      auto* hud = Engine::GameObject::Create("HUD");
      effect = hud->AddComponent<MainItemEffect>();
      effect->m_uiGamePlay = hud->AddComponent<UIGameplay>();
    }
    runtime.Step(0.016f);
    return effect;
  }

  Engine::Runtime runtime;
  int pauses = 0;
};

TEST_F(LivesTest, TheFirstSongGivesMoreLivesThanAnyOther) {
  EXPECT_EQ(Start(QVGameConfig::Instance()->FirstSongID)->m_countOfHeart, 4);
  EXPECT_EQ(Start(100023)->m_countOfHeart, 2);
}

TEST_F(LivesTest, LosingTheLastLifeHaltsTheGameWithEmptyLife) {
  MainItemEffect* effect = Start(100023);
  // ReasonDie is static, so a value left by an earlier game could satisfy the check below.
  MainGameController::ReasonDie.clear();
  effect->MinusHeart();
  EXPECT_EQ(effect->m_countOfHeart, 1);
  EXPECT_EQ(pauses, 0);
  effect->MinusHeart();
  EXPECT_EQ(effect->m_countOfHeart, 0);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(MainGameController::ReasonDie, MainGameController::REASON_EMPTY_LIFE);
  effect->MinusHeart();
  EXPECT_EQ(effect->m_countOfHeart, 0);
  EXPECT_EQ(pauses, 1);

  // Two calls from zero leave one life, not two, although this song started with two.
  effect->AddHeart();
  effect->AddHeart();
  EXPECT_EQ(effect->m_countOfHeart, 1);
}

}  // namespace
}  // namespace Quorvel::Tarvona
