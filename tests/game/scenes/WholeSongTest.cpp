#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/scenes/GameRun.h"
#include "tests/game/chart/WorkingState.h"

namespace Quorvel::Tarvona {
namespace {

constexpr int kFirstSong = 100022;
constexpr float kSongFrame = 1.0f / 30;  // a whole song in few frames keeps the tests quick

// Every game starts as the first game of a new installation, in a fresh process, from a seed.
GameRunReport Play(GameRunOptions options, unsigned seed = 7) {
  Engine::PlayerPrefs::DeleteAll();
  StartAsFreshProcess(seed);
  options.frameTime = kSongFrame;
  return RunGame(options);
}

// The chart's events but its gates and its closing marker.
int HittableNotesOf(const std::filesystem::path& chart) {
  std::ifstream in(chart);
  const auto events = nlohmann::json::parse(in).at("eventList");
  int count = 0;
  for (std::size_t i = 0; i + 1 < events.size(); ++i) count += events[i].at("NoteID") != 5;
  return count;
}

TEST(WholeSong, ScriptedPlayerHitsEveryNoteAndTheSongEnds) {
  const GameRunReport report = Play({.songId = kFirstSong});
  ASSERT_EQ(report.state, "GameEnded") << report.error;
  EXPECT_GT(report.notesTotal, 20);
  EXPECT_EQ(report.notesHit, report.notesTotal);
  EXPECT_GE(report.score, report.notesTotal * 8);
  EXPECT_GT(report.combo, 0);
  ASSERT_TRUE(report.synced);
  // The song starts where the road stands, whatever the frame rate, and the two stay together to
  // the millisecond the song's position is read in.
  EXPECT_NEAR(report.offsetMs, 0.0f, 1.5f);
  EXPECT_LE(report.driftMs, 1.0f);
}

// A gun that stands still meets the notes of its lane and misses the rest; on this song's layout
// for this seed no side note comes its way before the lives run out.
TEST(WholeSong, PlayerWhoNeverMovesRunsOutOfLives) {
  const GameRunReport report = Play({.songId = 100024, .player = ScriptedPlayer::Mode::Idle}, 1);
  EXPECT_EQ(report.state, "GameOver");
  EXPECT_EQ(report.reason, "empty_life");
  EXPECT_LT(report.notesHit, report.notesTotal);
}

TEST(WholeSong, TouchingASideNoteIsAWrongShot) {
  const GameRunReport report =
      Play({.songId = kFirstSong, .player = ScriptedPlayer::Mode::SideNote});
  EXPECT_EQ(report.state, "GameOver");
  EXPECT_EQ(report.reason, "wrong_shot");
}

TEST(WholeSong, ASongBroughtAsFilesLoadsFromAnyFolder) {
  const auto audio = Engine::Resources::Locate("Music/first_steps", {".ogg"});
  ASSERT_TRUE(audio);
  const auto folder = std::filesystem::temp_directory_path() / "tarvona-own-song";
  std::filesystem::create_directories(folder);
  for (const char* extension : {".ogg", ".json"}) {
    std::filesystem::copy_file(audio->parent_path() / (std::string("first_steps") + extension),
                               folder / (std::string("my_song") + extension),
                               std::filesystem::copy_options::overwrite_existing);
  }
  const GameRunReport report =
      Play({.songFile = (folder / "my_song").string(), .player = ScriptedPlayer::Mode::Idle}, 1);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(report.state, "GameOver") << report.error;
  EXPECT_GT(report.notesHit, 0);
  EXPECT_EQ(report.notesTotal, HittableNotesOf(audio->parent_path() / "first_steps.json"));
}

TEST(WholeSong, ARefusedChartIsNotPlayed) {
  const auto audio = Engine::Resources::Locate("Music/first_steps", {".ogg"});
  ASSERT_TRUE(audio);
  const auto folder = std::filesystem::temp_directory_path() / "tarvona-refused-song";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(*audio, folder / "refused.ogg",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(folder / "refused.json") << R"({"DurationNote": 0, "eventList": []})";
  const GameRunReport report = Play({.songFile = (folder / "refused").string()});
  std::filesystem::remove_all(folder);
  EXPECT_EQ(report.state, "ChartRefused");
  EXPECT_FALSE(report.error.empty());
  EXPECT_EQ(FormatGameRun(report), (std::vector<std::string>{"result state=ChartRefused"}));
}

TEST(WholeSong, MissingSongsFailToLoad) {
  EXPECT_EQ(Play({.songId = 1}).state, "LoadSongFailed");
  EXPECT_EQ(Play({.songFile = "/nonexistent/song"}).state, "LoadSongFailed");
  EXPECT_EQ(FormatGameRun(Play({.songId = 1})),
            (std::vector<std::string>{"result state=LoadSongFailed"}));
}

TEST(GameRunLines, ResultAndSyncLines) {
  GameRunReport report{.state = "GameOver",
                       .played = true,
                       .reason = "wrong_shot",
                       .score = 120,
                       .notesHit = 12,
                       .notesTotal = 40,
                       .combo = 7,
                       .synced = true,
                       .offsetMs = -33.34f,
                       .driftMs = 0.4f};
  EXPECT_EQ(FormatGameRun(report),
            (std::vector<std::string>{
                "result state=GameOver reason=wrong_shot score=120 notes=12/40 combo=7 stars=0",
                "sync offset_ms=-33.3 drift_ms=0.4"}));
}

}  // namespace
}  // namespace Quorvel::Tarvona
