/*
 * Checks the pools of emitters that play in-game sound effects, one pool for each event path.
 * PlaySound returns the index of the emitter it took, or -1 when it could play nothing, so the
 * tests follow which emitters are busy through these numbers alone. They never step the runtime,
 * so no time passes between the calls.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/audio/LoadListSoundEffects.h"
#include "game/audio/SoundManager.h"

namespace Quorvel {
namespace {

constexpr const char* kShot = "event:/SFX/Short1";
constexpr const char* kLoop = "event:/SFX/GunMachine";

class EffectPlayerTest : public ::testing::Test {
 protected:
  // Each entry gives an event path, the number of emitters to start with, and whether the pool may
  // grow.
  LoadListSoundEffects* Make(std::vector<SoundIngameData> list) {
    Engine::Runtime::BuildScope scope;  // the list is in place before the emitters are made
    auto* object = Engine::GameObject::Create("SoundIngame");
    auto* player = object->AddComponent<LoadListSoundEffects>();
    player->m_arrayListSound = {{"set 0", std::move(list)}};
    return player;
  }

  Engine::AudioSystem audio{Engine::AudioOutput::Null};
  Engine::Runtime runtime;
};

TEST_F(EffectPlayerTest, BusyEmittersGrowThePoolOnlyWhereAllowed) {
  auto* player = Make({{kShot, 3, true}, {kLoop, 1, false}});
  ASSERT_EQ(player->EmitterCount(kShot), 3u);
  // The first three calls take emitters 0 to 2. The fourth finds them all busy and adds emitter 3,
  // so the count becomes 4.
  for (int expected : {0, 1, 2, 3}) EXPECT_EQ(player->PlaySound(kShot), expected);
  EXPECT_EQ(player->EmitterCount(kShot), 4u);
  EXPECT_EQ(player->PlaySound(kLoop), 0);
  EXPECT_EQ(player->PlaySound(kLoop), -1);
  EXPECT_EQ(player->PlaySound("event:/SFX/unknown"), -1);
}

TEST_F(EffectPlayerTest, StoppingNamesAPathAndAnEmitterOrAll) {
  auto* player = Make({{kLoop, 2, true}});
  player->PlaySound(kLoop);
  player->PlaySound(kLoop);
  EXPECT_FALSE(player->StopSound("event:/SFX/unknown", 0, true));
  // Two emitters exist, 0 and 1, so index 2 is out of range and nothing is stopped.
  EXPECT_FALSE(player->StopSound(kLoop, 2, false));
  EXPECT_TRUE(player->StopSound(kLoop, 1, false));
  EXPECT_EQ(player->PlaySound(kLoop), 1);  // the stopped one is free again
  EXPECT_TRUE(player->StopSound(kLoop, 0, true));
  EXPECT_EQ(player->PlaySound(kLoop), 0);
}

TEST_F(EffectPlayerTest, SoundManagerPlaysEffectsByTypeOfTheSetInForce) {
  auto* player = Make({{kShot, 1, false}, {kLoop, 1, false}});
  SoundManager* sound = SoundManager::Instance();
  sound->SetupMainGameSound(player);
  // The manager turns each sound type into a path, and these two types lead to the paths listed
  // above. With one emitter each and no growth, a second play works only after a stop.
  EXPECT_EQ(sound->Play(SoundType::SOUND_GUN_1), 0);
  EXPECT_EQ(sound->Play(SoundType::SOUND_GUN_Machine), 0);
  sound->StopAllSound();  // stops every long-note sound
  EXPECT_EQ(sound->Play(SoundType::SOUND_GUN_Machine), 0);
  // The short shot's emitter was not stopped by StopAllSound, so it is still busy and the play is
  // refused.
  EXPECT_EQ(sound->Play(SoundType::SOUND_GUN_1), -1);
}

}  // namespace
}  // namespace Quorvel
