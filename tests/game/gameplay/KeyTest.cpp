/*
 * Checks when KeySpawner puts a key on a note. CountNoteConsumedKey grows with each note made, and
 * once it is above the limit the next note carries a key and the count starts over. A test sets
 * the count, makes notes by event index and looks at the note, the count and the keys the pool has
 * out. The count, the limit and the number of keys held are shared, so the fixture sets them
 * before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/KeySpawner.h"
#include "game/profile/ProfileManager.h"
#include "tests/game/chart/MainGameFixture.h"

namespace Quorvel::Tarvona {
namespace {

// The main game on a quiet chart, keys every run of more than three events.
class Keys : public MainGame {
 protected:
  void SetUp() override {
    MainGameController::CountNoteConsumedKey = 0;
    Load(QuietChart());
    GameManager::Instance()->RemoteConfigData().MaxNoteToDropKey = 3;
    keys = Engine::FindObjectOfType<KeySpawner>();
    ASSERT_TRUE(keys);
    ProfileManager::Instance()->SetKeyCollected(0);
    // Start reads both the limit and the keys held, so it has to run after they are set.
    keys->Start();
    UseEvents({At(1), At(2), At(3), At(4), At(5), At(9)});
  }
  void TearDown() override {
    GameManager::Instance()->RemoteConfigData().MaxNoteToDropKey = 100;
    ProfileManager::Instance()->SetKeyCollected(0);
    MainGameController::CountNoteConsumedKey = 0;
  }

  Box* CreateNote(int index) {
    Create(index);
    return spawner->m_curentBoxParameter.Get();
  }
  int KeysOnRoad() const { return pool->CountSpawned(VessiqConfig::KeyName); }

  KeySpawner* keys = nullptr;
};

TEST_F(Keys, AKeyRidesOnTheFirstNoteAfterTheRunAndRestartsTheCount) {
  EXPECT_EQ(keys->m_maxNoteDropKey, 3) << "taken from the remote value";
  MainGameController::CountNoteConsumedKey = 3;
  // With a limit of 3, a count of 3 is not above it, so this note gets no key and raises the count
  // to 4. The next note finds 4, takes the key, and is itself the first of the new count.
  EXPECT_FALSE(CreateNote(0)->HasKey) << "the run is tested before it counts this note";
  EXPECT_EQ(MainGameController::CountNoteConsumedKey, 4);
  Box* carrier = CreateNote(1);
  ASSERT_TRUE(carrier->HasKey);
  EXPECT_EQ(MainGameController::CountNoteConsumedKey, 1);
  ASSERT_EQ(KeysOnRoad(), 1);
  const Engine::GameObject* key = carrier->DynamicObject->children().back().get();
  EXPECT_EQ(key->name, VessiqConfig::KeyName);
  EXPECT_EQ(key->layer(), GameLayerConfig::Layer_Key_Item);

  // Never touched: its note goes back to the pool, the key with it, and the count stays reset.
  carrier->UnAtiveNote();
  Step();
  EXPECT_EQ(KeysOnRoad(), 0);
  EXPECT_EQ(MainGameController::CountNoteConsumedKey, 1);
}

TEST_F(Keys, ThreeKeysHeldDropNoneWhileTheCountKeepsGrowing) {
  MainGameController::CountNoteConsumedKey = 10;
  keys->CollectKey();
  keys->CollectKey();
  EXPECT_TRUE(keys->m_canDropKey);
  keys->CollectKey();
  EXPECT_EQ(ProfileManager::Instance()->KeyCollected(), 3);
  EXPECT_FALSE(keys->m_canDropKey);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(CreateNote(i)->HasKey);
  // Four notes on top of 10: holding three keys stops the drop but not the counting.
  EXPECT_EQ(MainGameController::CountNoteConsumedKey, 14);
  EXPECT_EQ(KeysOnRoad(), 0);

  ProfileManager::Instance()->SetKeyCollected(2);  // a chest was opened
  // Dropping is switched on again only when Start reads the lower number of keys.
  keys->Start();
  EXPECT_TRUE(CreateNote(4)->HasKey);
}

}  // namespace
}  // namespace Quorvel::Tarvona
