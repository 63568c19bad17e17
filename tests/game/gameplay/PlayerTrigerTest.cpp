/*
 * Checks how PlayerTriger grades a hit and how hits lead to fever. ComboExecute takes the sideways
 * distance of a hit, adds to MainGameController::Score, keeps the combo, shows a banner through
 * MainItemEffect and feeds the meter in FerverTimeInUi, whose shown value catches up only as
 * frames pass. Whether fever is on is read from VfxLightRoadManager::ComboState. Score and that
 * state are static, so the constructor clears the first and the destructor the second.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/MainGameController.h"
#include "game/core/MainGameState.h"
#include "game/gameplay/FerverTimeInUi.h"
#include "game/gameplay/FerverTimeManager.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/PlayerTriger.h"
#include "game/gameplay/UIGameplay.h"
#include "game/scenery/ThemeEffects.h"
#include "game/scenery/VfxLightRoadManager.h"

namespace Quorvel::Tarvona {
namespace {

using TypeOfCombo = ChangeThemeConfig::TypeOfCombo;

// The gun's trigger with the HUD pieces grading talks to, and a theme whose
// fever part raises the fever flag.
class GradingTest : public ::testing::Test {
 protected:
  GradingTest() {
    // The pieces refer to each other, so they are wired up inside the scope, before they come
    // alive at its end.
    Engine::Runtime::BuildScope scope;
    auto* hud = Engine::GameObject::Create("HUD");
    ui = hud->AddComponent<UIGameplay>();
    effect = hud->AddComponent<MainItemEffect>();
    fever = hud->AddComponent<FerverTimeInUi>();
    for (int i = 0; i < 5; ++i)
      effect->m_animsCombo.emplace_back(Engine::GameObject::Create("Banner"));
    ui->m_ferverTimeInUi = fever;
    ui->m_mainItemEffect = effect;
    effect->m_uiGamePlay = ui;
    auto* themeObject = Engine::GameObject::Create("Theme");
    auto* theme = themeObject->AddComponent<ThemeEffects>();
    theme->EffectLight = {themeObject->AddComponent<FerverTimeManager>()};
    fever->SetTheme(theme);
    trigger = Engine::GameObject::Create("Gun")->AddComponent<PlayerTriger>();
    trigger->m_uiGamePlay = ui;
    trigger->m_mainItemEffect = effect;
    trigger->SetTheme(theme);
    MainGameController::Score = 0;
  }
  ~GradingTest() override { VfxLightRoadManager::ComboState = FerVerTimeStatus::Disable; }

  // The banner shown, or -1.
  int Banner() const {
    for (std::size_t i = 0; i < effect->m_animsCombo.size(); ++i) {
      if (effect->m_animsCombo[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  void HideBanners() {
    for (const auto& banner : effect->m_animsCombo) banner->SetActive(false);
  }
  void Play(float seconds) {
    MainGameState::MainGamePlayState = MainGameState::GameState::Playing;
    for (float t = 0; t < seconds; t += 0.05f) runtime.Step(0.05f);
  }

  Engine::Runtime runtime;
  UIGameplay* ui = nullptr;
  MainItemEffect* effect = nullptr;
  FerverTimeInUi* fever = nullptr;
  PlayerTriger* trigger = nullptr;
};

TEST_F(GradingTest, SidewaysDistanceDecidesPointsComboAndGrade) {
  struct Case {
    float distance;
    int points;
    int combo;
    int banner;
  };
  // The sign of the distance is ignored. Up to 0.8 a hit is Perfect, worth 10 points and one more
  // combo; beyond that it is worth 8 and the combo falls to 0. Cool is still shown at 1.5 but no
  // banner at 1.6.
  const Case cases[] = {
      {0.0f, 10, 1, static_cast<int>(TypeOfCombo::Perfect)},
      {-0.8f, 10, 2, static_cast<int>(TypeOfCombo::Perfect)},
      {0.81f, 8, 0, static_cast<int>(TypeOfCombo::Cool)},
      {0.5f, 10, 1, static_cast<int>(TypeOfCombo::Perfect)},
      {1.5f, 8, 0, static_cast<int>(TypeOfCombo::Cool)},
      {-1.6f, 8, 0, -1},
  };
  runtime.Step(0.016f);
  for (const Case& c : cases) {
    // Clears the banner of the previous hit, so that -1 really means this hit showed none.
    HideBanners();
    const int before = MainGameController::Score;
    trigger->ComboExecute(c.distance);
    EXPECT_EQ(MainGameController::Score - before, c.points) << c.distance;
    EXPECT_EQ(trigger->ComboCounting(), c.combo) << c.distance;
    EXPECT_EQ(Banner(), c.banner) << c.distance;
  }
  // The best run, 0.0 followed by -0.8, is kept although later hits reset the combo.
  EXPECT_EQ(trigger->LongestCombo(), 2);
}

// 70 perfect hits earn the 350 points of a full meter, but fever waits for the
// shown value, which climbs 2 points every 0.1 s; the hit that finds it full
// scores nothing and starts fever, during which hits score double and the meter
// does not grow.
TEST_F(GradingTest, FullMeterStartsFeverOnTheNextHitAndFeverDoublesPoints) {
  runtime.Step(0.016f);
  for (int i = 0; i < 70; ++i) trigger->ComboExecute(0);
  EXPECT_EQ(MainGameController::Score, 700);
  Play(17.0f);
  // At 2 points per 0.1 s the meter shows about 340 after 17 s, so the next hit is an ordinary one
  // and brings the score from 700 to 710. One more second takes it past 350.
  ASSERT_LT(fever->CountUpFerverTime(), 350);
  trigger->ComboExecute(0);
  EXPECT_EQ(VfxLightRoadManager::ComboState, FerVerTimeStatus::Disable);
  Play(1.0f);
  ASSERT_GE(fever->CountUpFerverTime(), 350);

  // Kept for comparison, because the hit that starts fever must leave the combo as well as the
  // score unchanged.
  const int combo = trigger->ComboCounting();
  trigger->ComboExecute(0);
  EXPECT_EQ(MainGameController::Score, 710);
  EXPECT_EQ(trigger->ComboCounting(), combo);
  EXPECT_EQ(VfxLightRoadManager::ComboState, FerVerTimeStatus::Enable);
  EXPECT_TRUE(fever->IsFerverBarOn());

  trigger->ComboExecute(0);
  trigger->ComboExecute(1.0f);
  // Both grades are doubled: 2 * 10 for the centred hit and 2 * 8 for the one at 1.0.
  EXPECT_EQ(MainGameController::Score, 710 + 20 + 16);
  EXPECT_EQ(fever->CountUpFerverTime(), 0);

  Play(10.5f);  // the fever's ten seconds run out
  EXPECT_EQ(VfxLightRoadManager::ComboState, FerVerTimeStatus::Disable);
  trigger->ComboExecute(0);
  // The score stood at 710 + 36 = 746, and a Perfect hit is worth its plain 10 again.
  EXPECT_EQ(MainGameController::Score, 746 + 10);
}

}  // namespace
}  // namespace Quorvel::Tarvona
