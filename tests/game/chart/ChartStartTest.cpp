/*
 * Checks the start of a game from chart text, and the editor's song entry that derives a file
 * stem, a theme and a finished song model. RunChartStart reports whether the chart was accepted,
 * which play-state changes followed and how many events it holds. The editor tests need no game
 * state and so use no fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/chart/Editor/SongDataModelEditor.h"
#include "game/core/MainGameState.h"
#include "game/scenes/ChartStartRun.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

std::string Fixture(const std::string& name) {
  // A file that cannot be opened gives an empty string here and no error, so a wrong path would
  // show up as a refused chart.
  std::ifstream in(std::string(TARVONA_FIXTURES_DIR) + "/charts/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ChartStart : public ::testing::Test {
 protected:
  // The play state outlives games; each test starts as a fresh process would.
  void SetUp() override { MainGameState::MainGamePlayState = MainGameState::GameState::None; }
};

TEST_F(ChartStart, AnAcceptedChartMovesThePlayStateToReadyStart) {
  const auto report = RunChartStart(Fixture("basic.json"));
  EXPECT_TRUE(report.accepted);
  // Exactly one change is expected, so a detour through another state would fail as well.
  EXPECT_EQ(report.stateChanges, (std::vector<std::string>{"None -> ReadyStart"}));
  EXPECT_EQ(report.events, 24);
}

TEST_F(ChartStart, ARefusedChartNeverLeavesNone) {
  const auto report = RunChartStart(Fixture("short.json"));
  EXPECT_FALSE(report.accepted);
  EXPECT_TRUE(report.stateChanges.empty());
  EXPECT_NE(report.refusal.find("19 events"), std::string::npos);
}

TEST(SongDataModelEditor, TheTitleFixesTheFileStem) {
  Editor::SongDataModelEditorItem item;
  // Letters become lower case, spaces become underscores, and signs such as & ( ) ' ? - # are
  // dropped. In "Rock & Roll" the spaces on both sides of the dropped & remain, which gives two
  // underscores.
  const std::pair<const char*, const char*> cases[] = {
      {"Rock & Roll (Live)", "rock__roll_live"},
      {"What's Up?", "whats_up"},
      {"Sky-High #1 <Remix> @Night", "skyhigh_1_remix_night"},
      {"plain", "plain"},
  };
  for (const auto& [title, stem] : cases) {
    item.OnSongNameChanged(title);
    EXPECT_EQ(item.SongNameDownload, stem) << title;
  }
}

TEST(SongDataModelEditor, BackgroundNamesGiveTheThemeAndCloningCopiesTheEntry) {
  Editor::SongDataModelEditor editor;
  editor.SetBackground();
  EXPECT_EQ(editor.SongData.ThemeID, 0);
  // The theme is the number at the end of the name, here 12. It is worked out in SetBackground, so
  // that call has to follow the change.
  editor.Background = "Backgroun12";
  editor.SetBackground();
  EXPECT_EQ(editor.SongData.ThemeID, 12);

  editor.SongData.ID = 7;
  editor.SetSongName("Song");
  editor.SongData.Price = {PriceType::Coin, 300};
  editor.SongData.Tags = {SongTag::Hot, SongTag::Rock};
  // The copy is a different type: the editor's ThemeID arrives as ThemesID, and the title set
  // through SetSongName arrives as Name.
  const SongDataModel song = editor.SongData.CloneData();
  EXPECT_EQ(song.ID, 7);
  EXPECT_EQ(song.Name, "Song");
  EXPECT_EQ(song.Price.Type, PriceType::Coin);
  EXPECT_EQ(song.Price.Value, 300);
  EXPECT_EQ(song.ThemesID, 12);
  EXPECT_EQ(song.Tags, editor.SongData.Tags);
  EXPECT_TRUE(Editor::SongDataModelEditor::IsNotNullPrice(song.Price));
  // A default price counts as no price.
  EXPECT_FALSE(Editor::SongDataModelEditor::IsNotNullPrice({}));
}

}  // namespace
