/*
 * Checks the listed themes in two ways, by building each one from its template and by comparing
 * their data, and then checks how a theme moves through its colour schemes during a song. For the
 * cycling tests Make assembles a small theme whose only light part writes down the calls it gets,
 * and PlayUntil sets the road clock by hand while stepping the runtime. The remote count of
 * changes has to be set before InitTheme.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/MainGameState.h"
#include "game/profile/GameManager.h"
#include "game/scenery/FadeColorInObject.h"
#include "game/scenery/RoadGroupManager.h"
#include "game/scenery/ThemeData.h"
#include "game/scenery/ThemeDisplay.h"
#include "game/scenery/ThemeEffects.h"
#include "game/scenery/ThemeTemplates.h"

namespace Quorvel {
namespace {

using Tarvona::BoxSpawnerController;
using Tarvona::MainGameState;

class ThemeTest : public ::testing::Test {
 protected:
  Engine::GameObject* Instantiate(const std::string& name) {
    // A template is found only after RegisterThemeTemplates has run. A missing one gives null,
    // which the caller turns into a failure that names the theme.
    const Engine::Template* prefab = Engine::Resources::LoadTemplate("Theme/" + name);
    return prefab ? Engine::Instantiate(*prefab) : nullptr;
  }
  Engine::Runtime runtime;
};

TEST_F(ThemeTest, EveryListedThemeBuildsWithItsPoolEntriesAndParts) {
  const auto names = RegisterThemeTemplates();
  ASSERT_GE(names.size(), 4u);
  for (const std::string& name : names) {
    Engine::GameObject* object = Instantiate(name);
    ASSERT_NE(object, nullptr) << name;
    const ThemeEffects* theme = object->GetComponent<ThemeEffects>();
    ASSERT_NE(theme, nullptr) << name;
    ASSERT_EQ(theme->ListTypeNotes.size(), 2u) << name;
    EXPECT_TRUE(theme->ListTypeNotes[0].Prefabs && theme->ListTypeNotes[1].Prefabs) << name;
    EXPECT_EQ(theme->ListTypeVfxs.size(), 3u) << name;
    EXPECT_EQ(theme->ListMainColorID.size(), 3u) << name;
    EXPECT_EQ(theme->EffectGunShootLoop.size(), 3u) << name;
    EXPECT_GE(theme->m_arraySpriteBlur.size(), 2u) << name;
    EXPECT_FALSE(theme->EffectLight.empty()) << name;
  }
}

// Themes differ in what a player sees first: the road, the sky and the notes.
TEST_F(ThemeTest, ThemesDifferInRoadSkyAndNotes) {
  // A set drops duplicates, so a set as large as the theme list means that no two themes share
  // that value.
  std::set<std::string> roads, skies, shapes, noteColours;
  for (const std::string& name : LoadThemeList()) {
    const auto data = LoadThemeData(name);
    ASSERT_TRUE(data) << name;
    roads.insert(data->Schemes.front().Road);
    // Top and bottom are joined, so two themes may share one of the colours as long as the pair
    // differs.
    skies.insert(data->Schemes.front().SkyTop + data->Schemes.front().SkyBottom);
    shapes.insert(data->Note.Shape);
    std::string colours;
    // The comma keeps the slots apart: without it, slots 1 and 12 would read the same as 11 and 2.
    for (int slot : data->ListMainColorID) colours += std::to_string(slot) + ",";
    noteColours.insert(colours);
  }
  const std::size_t themes = LoadThemeList().size();
  EXPECT_EQ(roads.size(), themes);
  EXPECT_EQ(skies.size(), themes);
  EXPECT_EQ(shapes.size(), themes);
  EXPECT_EQ(noteColours.size(), themes);
}

TEST(ThemeColor, ParsesHexColoursAndRefusesOtherText) {
  const auto opaque = ParseColor("#ff8000");
  ASSERT_TRUE(opaque);
  EXPECT_FLOAT_EQ(opaque->r, 1);
  // Hex 80 is 128, so the channel is 128 / 255. Six digits give full opacity, while eight carry
  // the alpha in the last two.
  EXPECT_NEAR(opaque->g, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(opaque->a, 1);
  EXPECT_NEAR(ParseColor("#00000080")->a, 128 / 255.0f, 1e-6);
  // In turn: no hash sign, four digits, a letter that is not hex, ten digits and an empty text.
  for (const char* bad : {"ff8000", "#ff80", "#gg8000", "#ff8000ff00", ""}) {
    EXPECT_FALSE(ParseColor(bad)) << bad;
  }
}

// A part that records the colour-scheme calls it receives.
class RecordingPart : public ThemeDisplay {
 public:
  void InitFirstColor(int index) override { calls.push_back("first " + std::to_string(index)); }
  void StartChangeColor(int index) override { calls.push_back("change " + std::to_string(index)); }
  std::vector<std::string> calls;
};

class ColourCyclingTest : public ::testing::Test {
 protected:
  // A theme with `schemes` colour schemes over a disabled spawn controller whose road clock the
  // test sets, on a song of `length` seconds.
  void Make(int schemes, float length) {
    Engine::Runtime::BuildScope scope;
    auto* road = Engine::GameObject::Create("Controller");
    controller = road->AddComponent<BoxSpawnerController>();
    controller->SetEnabled(false);
    auto* object = Engine::GameObject::Create("Theme");
    theme = object->AddComponent<ThemeEffects>();
    part = object->AddComponent<RecordingPart>();
    theme->EffectLight = {part};
    // The number of entries here is the number of schemes the theme cycles through. The entries
    // themselves stay empty.
    theme->m_arraySpriteBlur.resize(static_cast<std::size_t>(schemes));
    theme->m_BoxSpawnerController = controller;
    SoundManager::Instance()->SoundLength = length;
  }
  void PlayUntil(float roadClock) {
    MainGameState::MainGamePlayState = MainGameState::GameState::Playing;
    // The clock starts again at 0 on each call, so a later call passes the earlier change points
    // once more. Steps of 0.25 are exact in binary, so the loop reaches the given end value
    // without rounding drift.
    for (float t = 0; t <= roadClock; t += 0.25f) {
      controller->m_timeCurrentRoad = t;
      runtime.Step(0.25f);
    }
  }
  int Changes() const {
    return static_cast<int>(
        std::count_if(part->calls.begin(), part->calls.end(),
                      [](const std::string& c) { return c.rfind("change", 0) == 0; }));
  }

  Engine::Runtime runtime;
  BoxSpawnerController* controller = nullptr;
  ThemeEffects* theme = nullptr;
  RecordingPart* part = nullptr;
};

TEST_F(ColourCyclingTest, SchemesChangeAtEvenFractionsOfTheSongAndAgainAfterALoopRestart) {
  Make(3, 60);
  // Five changes split the 60 seconds into six parts of 10, so changes fall at 10, 20, 30, 40 and
  // 50.
  GameManager::Instance()->RemoteConfigData().ThemeCountChangeColor = 5;
  theme->InitTheme();
  PlayUntil(9.5f);
  EXPECT_EQ(Changes(), 0);
  PlayUntil(10.5f);
  EXPECT_EQ(Changes(), 1);
  // Four more changes are expected and not five: replaying the clock past 10 does not repeat a
  // change already made.
  PlayUntil(59.5f);
  EXPECT_EQ(Changes(), 5);
  // After the reset the point at 10 seconds counts again, which gives the sixth change.
  theme->ResetThemeIndex();
  PlayUntil(10.5f);
  EXPECT_EQ(Changes(), 6);
}

TEST_F(ColourCyclingTest, NoChangeCountKeepsTheFirstSchemeAllSong) {
  Make(3, 60);
  GameManager::Instance()->RemoteConfigData().ThemeCountChangeColor = 0;
  theme->InitTheme();
  PlayUntil(59.5f);
  EXPECT_EQ(Changes(), 0);
  // The count lives in the GameManager and not in the fixture, so it is put back for whatever runs
  // next.
  GameManager::Instance()->RemoteConfigData().ThemeCountChangeColor = 5;
}

TEST_F(ColourCyclingTest, SchemesRunInTurnFromTheirStart) {
  Make(2, 60);
  GameManager::Instance()->RemoteConfigData().ThemeCountChangeColor = 5;
  theme->InitTheme();
  PlayUntil(59.5f);
  // One call for the first scheme and five for the changes.
  ASSERT_EQ(part->calls.size(), 6u);
  // The starting scheme may be either one, so it is read from the last character of the first
  // call, which works for indices of one digit.
  const int first = part->calls.front().back() - '0';
  for (std::size_t i = 1; i < part->calls.size(); ++i) {
    // From start 1 with two schemes the expected run is 0, 1, 0, 1, 0.
    EXPECT_EQ(part->calls[i], "change " + std::to_string((first + static_cast<int>(i)) % 2));
  }
}

}  // namespace
}  // namespace Quorvel
