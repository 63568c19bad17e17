/*
 * Checks the gun's starting colour, how its skin and muzzle tint follow the theme's colour slots,
 * what one shot sets off, and how shots are paced during a hold. Make builds a gun with or without
 * a model and runs one frame, so start-up is over before a test touches it. Shots are observed
 * from outside through ShotCounter, which listens for the GunActive event. Time passes through
 * runtime.Step, except in the hold test, which sets Time::deltaTime by hand and calls the loop
 * itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/gameplay/GunBarrel.h"
#include "game/gameplay/GunBarrelController.h"
#include "game/gameplay/GunModelTemplates.h"
#include "game/scenery/ThemeEffects.h"

namespace Quorvel::Tarvona {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr int kSlots = 9;
// A rest scale other than 1 shows up a pulse that returns to 1 instead of to the scale the muzzle
// had.
constexpr float kMuzzleScale = 0.6f;

// Listens only while enabled: the dispatcher is given a pointer to this component, so the
// registration made in OnEnable is taken back in OnDisable.
class ShotCounter : public Engine::Component {
 public:
  int shots = 0;
  void OnEnable() override { RegisterListener(this, EventInGameConfig::GunActive, &ShotCounter::OnShot); }
  void OnDisable() override {
    RemoveListener(this, EventInGameConfig::GunActive, &ShotCounter::OnShot);
  }

 private:
  void OnShot(const std::any&) { ++shots; }
};

std::vector<Engine::Color> SlotColors() {
  std::vector<Engine::Color> colors;
  // Red rises by 0.1 from slot to slot, so a tint taken from the wrong slot compares unequal; slot
  // 7 has red 0.7.
  for (int i = 0; i < kSlots; ++i) colors.push_back({0.1f * static_cast<float>(i), 0.5f, 1, 1});
  return colors;
}

// A gun as the main-game scene builds it: the profile's default model, or a folder without
// models when `withModel` is false.
class Gun : public ::testing::Test {
 protected:
  GunBarrelController* Make(bool withModel) {
    RegisterGunModelTemplates(SlotColors());
    GameObject* object = GameObject::Create("Player");
    auto* gun = object->AddComponent<GunBarrelController>();
    // The path can still be changed after AddComponent because the model is loaded in the first
    // frame. The fields below have to be filled before the Step for the same reason.
    if (!withModel) gun->m_animGunFilePath = "NoGunModels";
    gun->m_arrayNameGunBarrel = GunSkinNames(kSlots);
    gun->m_arrayColorGunBarrel = SlotColors();
    gun->m_gunParrent = GameObject::Create("GunModel", &object->transform());
    GameObject* muzzle = GameObject::Create("Barrel", &object->transform());
    muzzle->transform().SetLocalScale(Vector3(kMuzzleScale));
    gun->m_spriteGunBarrel = muzzle->AddComponent<Engine::SpriteRenderer>();
    gun->scale = 0.9f;
    counter = GameObject::Create("Counter")->AddComponent<ShotCounter>();
    runtime.Step(FrameTime);
    return gun;
  }

  static constexpr float FrameTime = 1.0f / 60.0f;
  Engine::Runtime runtime;
  ShotCounter* counter = nullptr;
};

TEST_F(Gun, TheStartingColourIsAnyOfTheThree) {
  std::set<int> seen;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // Fixed seeds make the outcome the same on each run. The exact set comparison fails both when
    // a colour never turns up and when a value outside 0 to 2 does.
    Engine::Random::InitState(seed);
    seen.insert(Make(true)->m_currentColor);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(Gun, SkinsAndTheMuzzleTintFollowTheThemeColourSlot) {
  GunBarrelController* gun = Make(true);
  ASSERT_TRUE(gun->m_gunSkeleton) << "the default gun model loads";
  GameObject* themeObject = GameObject::Create("Theme");
  auto* theme = themeObject->AddComponent<ThemeEffects>();
  // No slot number equals its position in the list, so using the colour index in place of the slot
  // would be noticed: colour 0 must give slot_7, not slot_0.
  theme->ListMainColorID = {7, 3, 5};
  gun->SetIndexColor(*theme);
  for (int color = 0; color < 3; ++color) {
    gun->m_currentColor = color;
    // Setting m_currentColor alone does not repaint the gun; SwitchGuns applies the skin and the
    // tint.
    gun->SwitchGuns();
    const int slot = theme->ListMainColorID[static_cast<std::size_t>(color)];
    EXPECT_EQ(gun->m_gunSkeleton->skinName(), "slot_" + std::to_string(slot));
    EXPECT_EQ(gun->m_spriteGunBarrel->color, SlotColors()[static_cast<std::size_t>(slot)]);
  }
}

TEST_F(Gun, AShotPlaysAttackThenIdleAndSwingsTheBeamOntoTheBarrel) {
  GunBarrelController* gun = Make(true);
  ASSERT_TRUE(gun->m_gunSkeleton);
  EXPECT_EQ(gun->m_gunSkeleton->CurrentAnimation(0), "idle");
  GameObject* barrel = &gun->m_spriteGunBarrel->gameObject();
  barrel->transform().SetPosition({2, 1.5f, 0});
  GameObject* beamObject = GameObject::Create("Beam");
  beamObject->transform().SetPosition({0, 5, -3});
  auto* beam = beamObject->AddComponent<GunBarrel>();
  beam->m_gunBarrel = barrel;
  auto* light = beamObject->AddComponent<Engine::ParticleSystem>();
  // With playOnAwake off, the light can only be playing later because the shot started it.
  light->main.playOnAwake = false;
  beam->m_gunBeamLight = light;

  gun->OnBarrelHitBox();
  EXPECT_EQ(counter->shots, 1);
  EXPECT_EQ(gun->m_gunSkeleton->CurrentAnimation(0), "attack");
  EXPECT_EQ(barrel->transform().localScale(), Vector3(kMuzzleScale)) << "a model does not pulse";
  // 1.6 is 0.8 of the barrel's x of 2, so the beam follows the barrel without quite reaching it.
  EXPECT_FLOAT_EQ(beamObject->transform().position().x, 1.6f);
  // The direction is measured after the shot because the shot also moves the beam. A dot product
  // above 0.9999 means the two directions are less than one degree apart.
  const Vector3 toBarrel = glm::normalize(barrel->transform().position() - beamObject->transform().position());
  EXPECT_GT(glm::dot(beamObject->transform().forward(), toBarrel), 0.9999f);
  EXPECT_TRUE(light->isPlaying());
  // Twenty frames are a third of a second, enough for the attack to finish and hand over to idle.
  for (int i = 0; i < 20; ++i) runtime.Step(FrameTime);
  EXPECT_EQ(gun->m_gunSkeleton->CurrentAnimation(0), "idle");
}

TEST_F(Gun, WithoutAModelTheMuzzlePulsesAndReturnsExactlyToItsScale) {
  GunBarrelController* gun = Make(false);
  EXPECT_FALSE(gun->m_gunSkeleton);
  Engine::Transform& muzzle = gun->m_spriteGunBarrel->transform();
  gun->OnBarrelHitBox();
  runtime.Step(FrameTime);
  gun->OnBarrelHitBox();  // a second shot mid-pulse starts again from the rest scale
  runtime.Step(0.03f);
  EXPECT_GT(muzzle.localScale().x, kMuzzleScale);
  for (int i = 0; i < 20; ++i) runtime.Step(FrameTime);
  // Exact equality matters here: if the second shot had taken the half-grown scale as its rest
  // scale, the muzzle would end up larger after overlapping shots.
  EXPECT_EQ(muzzle.localScale(), Vector3(kMuzzleScale));
}

TEST_F(Gun, ALongFrameDuringAHoldFiresOnceAndTheMissedShotsFollowOnePerFrame) {
  GunBarrelController* gun = Make(true);
  const int before = counter->shots;
  struct Frame {
    float seconds;
    int shots;  // loop shots fired in that frame
  };
  // Shots are due every 0.0667 s on a clock that starts at 0.
  const Frame frames[] = {{0.2f, 1}, {0.01f, 1}, {0.01f, 1}, {0.01f, 1}, {0.01f, 0}, {0.05f, 1}};
  // Differences are taken from the count so far, so shots fired before the loop do not matter.
  int fired = before;
  for (const Frame& frame : frames) {
    Engine::Time::deltaTime = frame.seconds;
    gun->GunEffectLoop();
    EXPECT_EQ(counter->shots - fired, frame.shots) << "frame of " << frame.seconds << " s";
    fired = counter->shots;
  }
}

}  // namespace
}  // namespace Quorvel::Tarvona
