/*
 * Runs the settings component once with the low-end flag on and once with it off, each time in a
 * new runtime, and reads what it did to a trail and the score digits.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/SettingAbTestMainGame.h"
#include "game/gameplay/ScoreToSprite.h"
#include "game/profile/GameManager.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

TEST(SettingAbTestMainGame, TheLowEndVersionSwitchesOffTrailsAndFadingDigits) {
  for (bool low : {true, false}) {
    Engine::Runtime runtime;
    GameManager::Instance()->RemoteConfigData().IsUseLowVersion = low;
    auto* object = Engine::GameObject::Create("settings");
    auto* trail = object->AddComponent<Engine::ParticleSystem>();
    trail->main.maxParticles = 300;
    auto* score = object->AddComponent<ScoreToSprite>();
    auto* settings = object->AddComponent<SettingAbTestMainGame>();
    settings->m_listeffectTrailTime = {trail};
    settings->m_scoreToSprite = score;
    // The settings are applied in this step, after both fields are filled in: the flag turns 300
    // particles into 0, otherwise the 300 stay.
    runtime.Step(0.016f);
    EXPECT_EQ(trail->main.maxParticles, low ? 0 : 300);
    EXPECT_EQ(score->CantFade, !low);
  }
}

}  // namespace
