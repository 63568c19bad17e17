/*
 * Checks MainItemEffect, the HUD's effect layer: starting lives, combo banners, keys flying to
 * their slots and the closing fireworks. The fixture opens a BuildScope in advance, so a test can
 * hand over its banners, keys and slots before the layer comes alive. Start closes that scope and
 * runs one frame, and Run then plays a stretch of seconds at 60 frames per second. The lives test
 * builds its own layers and puts the shared gun and profile data back when it is done.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/frontend/QVGameConfig.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenery/ChangeThemeConfig.h"

namespace Quorvel::Tarvona {
namespace {

using TypeOfCombo = ChangeThemeConfig::TypeOfCombo;
constexpr float kEffectFrame = 1.0f / 60;

// The effect layer on a canvas with the pieces each case gives it, set up as a scene is built
// (the layer counts its keys when it comes alive) and started by Start.
class HudEffectsTest : public ::testing::Test {
 protected:
  HudEffectsTest() {
    canvas = Engine::UIFactory::CreateCanvas("Canvas", {720, 1280});
    effect = canvas->AddComponent<MainItemEffect>();
  }
  void Start() {
    // The scope has to end before the step, or the layer would not be alive for its first frame.
    building.reset();
    runtime.Step(kEffectFrame);
  }
  void Run(float seconds) {
    // Whole frames are stepped until the time is covered, so a run can last up to about a frame
    // longer than asked. The waits in the tests leave more room than that.
    for (float t = 0; t < seconds; t += kEffectFrame) runtime.Step(kEffectFrame);
  }
  Engine::Image* Image(const char* name, Engine::Vector2 at = {0, 0}) {
    Engine::Image* image = Engine::UIFactory::CreateImage(name, canvas->transform(), nullptr);
    Engine::UIFactory::Place(image->rectTransform(), {0.5f, 0.5f}, at, {40, 40});
    return image;
  }
  Engine::GameObject* Object(const char* name) {
    return Engine::GameObject::Create(name, &canvas->transform());
  }

  Engine::Runtime runtime;
  // Held in an optional so that Start can end it early. It is declared after the runtime and is
  // therefore destroyed before it, even in a test that never calls Start.
  std::optional<Engine::Runtime::BuildScope> building{std::in_place};
  Engine::GameObject* canvas = nullptr;
  MainItemEffect* effect = nullptr;
};

TEST_F(HudEffectsTest, LivesFollowTheSongAndTheGun) {
  Start();
  auto& guns = GameManager::Instance()->listGunData.ListGun;
  // Copies, not references, because the lists themselves are overwritten below.
  const auto savedGuns = guns;
  const int savedGun = ProfileManager::Instance()->GunUsingId();
  const auto savedLevels = ProfileManager::Instance()->ListGunsUnlockedData();
  guns = {GunDataModel{.GunID = 70,
                       .ArraysGunAttribute = {{.Type = TypeAtributeOfGun::AddLife, .Value = 3}}}};
  ProfileManager::Instance()->SetGunUsingId(0);
  struct Case {
    bool firstSong;
    int gunLevel;
    int lives;
  };
  // The first song gives 4 lives and another song 2. The gun's AddLife of 3 counts only from level
  // 1 on, so the last case is 2 + 3 = 5.
  for (const Case& c : {Case{true, 0, 4}, Case{false, 0, 2}, Case{false, 1, 5}}) {
    ProfileManager::Instance()->SetListGunsUnlockedData({{70, c.gunLevel}});
    GameManager::Instance()->CurrentSong.ID = c.firstSong
                                                  ? QVGameConfig::Instance()->FirstSongID
                                                  : QVGameConfig::Instance()->FirstSongID + 1;
    MainItemEffect* lives = nullptr;
    {
      Engine::Runtime::BuildScope scope;
      // Lives are set when a layer starts, so each case needs a new layer, made after the gun
      // level and the song have been chosen.
      lives = Engine::GameObject::Create("Lives")->AddComponent<MainItemEffect>();
    }
    runtime.Step(kEffectFrame);
    EXPECT_EQ(lives->m_countOfHeart, c.lives) << c.firstSong << " " << c.gunLevel;
  }
  guns = savedGuns;
  ProfileManager::Instance()->SetGunUsingId(savedGun);
  ProfileManager::Instance()->SetListGunsUnlockedData(savedLevels);
}

TEST_F(HudEffectsTest, NoOtherBannerShowsDuringTheEndlessSequence) {
  for (int i = 0; i < 5; ++i) {
    Engine::GameObject* banner = Object("Banner");
    banner->SetActive(false);
    // The list is indexed by the TypeOfCombo value, so it needs a banner for each value used. They
    // start hidden, so an active one was shown by the layer.
    effect->m_animsCombo.emplace_back(banner);
  }
  Start();
  const auto shown = [this](TypeOfCombo type) {
    return effect->m_animsCombo[static_cast<std::size_t>(type)]->activeSelf();
  };
  effect->ShowComboEfect(TypeOfCombo::EndlessMode);
  EXPECT_TRUE(shown(TypeOfCombo::EndlessMode));
  // The endless sequence still blocks other banners at 2.4 s and has ended by 2.6 s, so its length
  // lies between the two.
  Run(2.4f);
  effect->ShowComboEfect(TypeOfCombo::Perfect);
  EXPECT_FALSE(shown(TypeOfCombo::Perfect));
  EXPECT_TRUE(shown(TypeOfCombo::EndlessMode));
  Run(0.2f);
  effect->ShowComboEfect(TypeOfCombo::Perfect);
  EXPECT_TRUE(shown(TypeOfCombo::Perfect));
  EXPECT_FALSE(shown(TypeOfCombo::EndlessMode));
}

TEST_F(HudEffectsTest, AKeyFliesToItsSlotWhileAFlyingKeyIsLeft) {
  for (int i = 0; i < 4; ++i) {
    Engine::Image* key = Image("FlyingKey");
    key->gameObject().SetActive(false);
    effect->ArrayKeys.emplace_back(key);
    effect->m_empltyKeys.emplace_back(Image("Slot", {100.0f + 50 * i, 500}));
  }
  Start();
  // One key held means slot 0 is taken, so the next key uses index 1 of both lists. The count is
  // set after Start because the layer makes its own count when it comes alive.
  effect->m_countKey = 1;
  // The Ref turns false once its object is destroyed, which shows that the key from the road is
  // gone and the flying image has taken its place.
  Engine::Ref<Engine::GameObject> second(Engine::GameObject::Create("Key"));
  effect->KeyStartFly(second->transform());
  runtime.Step(kEffectFrame);
  EXPECT_FALSE(second);
  EXPECT_TRUE(effect->ArrayKeys[1]->gameObject().activeSelf());
  // The extra tenth of a second lets the flight reach its end even though frames do not add up
  // exactly to TimeObjectMove.
  Run(effect->TimeObjectMove + 0.1f);
  EXPECT_EQ(effect->m_countKey, 2);
  const Engine::Vector3 slot = effect->m_empltyKeys[1]->transform().position();
  EXPECT_NEAR(glm::distance(effect->ArrayKeys[1]->transform().position(), slot), 0, 0.01f);

  // With all four slots filled there is no image left to fly. The key from the road still has to
  // disappear, and the count must stay at 4.
  effect->m_countKey = 4;
  Engine::Ref<Engine::GameObject> fifth(Engine::GameObject::Create("Key"));
  effect->KeyStartFly(fifth->transform());
  runtime.Step(kEffectFrame);
  EXPECT_FALSE(fifth);
  // Index 1 is left out because that image is still showing from the first flight.
  for (int i : {0, 2, 3}) EXPECT_FALSE(effect->ArrayKeys[i]->gameObject().activeSelf()) << i;
  Run(effect->TimeObjectMove + 0.1f);
  EXPECT_EQ(effect->m_countKey, 4);
}

TEST_F(HudEffectsTest, TheFireworksRunOnce) {
  Engine::GameObject* fireworks = Engine::GameObject::Create("FireWorks");
  fireworks->transform().SetPosition({0, 7, 36});
  fireworks->SetActive(false);
  effect->m_fireWorkFinish = fireworks;
  Start();
  effect->ShowFireWorkEndGame(1);
  EXPECT_TRUE(fireworks->activeSelf());
  Run(0.5f);
  // This call comes halfway through and must not start the run again: a one-second run begun at
  // 0.5 s would still be showing at 1.1 s, when the fireworks are expected to be hidden.
  effect->ShowFireWorkEndGame(1);
  Run(0.6f);
  EXPECT_FALSE(fireworks->activeSelf());
  EXPECT_FLOAT_EQ(fireworks->transform().position().z, -20);
  // A call after the run has ended does nothing either; IsFireWorkShowed stays true from the first
  // run.
  effect->ShowFireWorkEndGame(1);
  EXPECT_FALSE(fireworks->activeSelf());
  EXPECT_TRUE(effect->IsFireWorkShowed());
}

}  // namespace
}  // namespace Quorvel::Tarvona
