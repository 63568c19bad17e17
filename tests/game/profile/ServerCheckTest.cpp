/*
 * Runs the start-up check of GameManager against a local storage server and looks at its three
 * visible results: the catalog in memory, the files stored in the data folder and the paths the
 * server was asked for. Start sets the address, initialises the manager and steps the runtime
 * until the check has ended, so the assertions after it see the final state. The last two tests
 * cover the catalog run built on the same start-up and its progress printer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "GameFixture.h"
#include "StorageServer.h"
#include "game/frontend/QVGameConfig.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameManager.h"
#include "game/scenes/CatalogRun.h"

using namespace Quorvel;
using ProfileTest::StorageServer;

namespace {

class ServerCheckTest : public ProfileTest::GameFixture {
 protected:
  // Starts the game manager against `server` and waits for the server's answers.
  GameManager* Start(const StorageServer& server) {
    // The address has to be in place before Initialize, which begins the check.
    ReplaceStorageAddress(server.Url());
    GameManager* manager = GameManager::Instance();
    manager->Initialize();
    // A fatal ASSERT is not possible in a function that returns a value, so a timeout is recorded
    // and the test goes on.
    EXPECT_TRUE(StepUntil([&] { return !manager->IsCheckingServer(); }));
    return manager;
  }
  static bool Stored(const std::string& name) { return DataFileStore::Exists(name); }
  // Makes a catalog of one song whose ID is the marker: finding that ID in the manager later
  // proves that this catalog replaced the earlier one.
  static std::string Catalog(int version, int minVersion, int extraId) {
    SongDataModel song;
    song.ID = extraId;
    song.Name = "Extra";
    return Engine::ToJson(ListSongServersConfig{version, minVersion, {song}});
  }
};

TEST_F(ServerCheckTest, NewerServerDataReplacesTheCatalogNowAndAtTheNextStart) {
  StorageServer server{TARVONA_STORAGE_DIR};
  GameManager* manager = Start(server);
  ASSERT_EQ(manager->GetAllSong().size(), 8u);
  for (int id : {100028, 100029}) {
    const auto song = manager->GetSongData(id);
    ASSERT_TRUE(song) << id;
    EXPECT_FALSE(song->IsLocal);
  }
  EXPECT_TRUE(Stored("ListSongServers.json"));
  EXPECT_TRUE(Stored("GameConfigVersion.json"));

  // The new manager is examined right after Initialize, without any stepping, so its eight songs
  // and data version 2 come from the stored files and not from a new answer.
  Restart();
  GameManager* next = GameManager::Instance();
  next->Initialize();
  EXPECT_FALSE(next->IsNewerConfigInAPK());
  EXPECT_EQ(next->GameDataVersion()->Version, 2);
  EXPECT_EQ(next->GetAllSong().size(), 8u);
}

TEST_F(ServerCheckTest, WhatTheServerAnswersDecidesWhatIsDownloadedAndStored) {
  struct Case {
    const char* name;
    std::string version;  // the server's GameConfigVersion.json; empty: not found
    std::string catalog;  // the server's ListSongServers.json; empty: not found
    bool listAsked, versionStored, catalogReplaced;
  };
  // The list is asked for only when both the data version and the song list version are newer. The
  // version is stored only once a readable list has arrived, so a missing or broken list is asked
  // for again at the next start. A list with minimum version 99 still counts as received, but its
  // songs are not used.
  const std::vector<Case> cases = {
      {"same data version", R"({"Version":1,"VersionSongServes":5})", Catalog(5, 1, 9001), false,
       false, false},
      {"newer data, same song list", R"({"Version":3,"VersionSongServes":1})", Catalog(5, 1, 9001),
       false, false, false},
      {"newer song list", R"({"Version":3,"VersionSongServes":5})", Catalog(5, 1, 9001), true, true,
       true},
      {"song list for a newer build", R"({"Version":3,"VersionSongServes":5})",
       Catalog(5, 99, 9001), true, true, false},
      {"song list missing: asked again next start", R"({"Version":3,"VersionSongServes":5})", "",
       true, false, false},
      {"unreadable song list", R"({"Version":3,"VersionSongServes":5})", "{\"ListSong\":7}", true,
       false, false},
      {"unreadable version", "{\"Version\":", Catalog(5, 1, 9001), false, false, false},
      {"no version file", "", Catalog(5, 1, 9001), false, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Files stored by one row would make the next row's server data look old, so each row gets an
    // empty folder and a restarted game.
    UseFreshFolder(test.name);
    Restart();
    StorageServer server;
    if (!test.version.empty()) server.SetText("/GameConfigVersion.json", test.version);
    if (!test.catalog.empty()) server.SetText("/ListSongServers.json", test.catalog);
    GameManager* manager = Start(server);
    const auto asked = server.Requested();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/ListSongServers.json"),
              test.listAsked ? 1 : 0);
    EXPECT_EQ(Stored("GameConfigVersion.json"), test.versionStored);
    EXPECT_EQ(manager->GetSongData(9001).has_value(), test.catalogReplaced);
  }
}

TEST_F(ServerCheckTest, CatalogRunPrintsTheCatalogInForce) {
  runtime.reset();  // the run makes its own
  const CatalogRunReport offline = RunCatalog();
  // Without a server only the six songs that come with the game are listed. The server's catalog
  // brings the number to eight.
  ASSERT_EQ(offline.songs.size(), 6u);
  EXPECT_EQ(offline.songs.front(), "100022 true First Steps");

  StorageServer server{TARVONA_STORAGE_DIR};
  const CatalogRunReport updated = RunCatalog(server.Url());
  EXPECT_TRUE(updated.serverCheckEnded);
  ASSERT_EQ(updated.songs.size(), 8u);
  EXPECT_EQ(updated.songs.back(), "100029 false Desert Caravan");
}

TEST(DownloadProgressPrinter, PrintsEachNewWholePercent) {
  std::ostringstream out;
  auto print = DownloadProgressPrinter(out);
  // 0.004 is still 0 percent and 0.251 is still 25, so neither prints a line. 0.2 falls back below
  // the last printed value and is skipped, and the second 1.0 repeats 100.
  for (float share : {0.0f, 0.004f, 0.25f, 0.251f, 0.2f, 1.0f, 1.0f}) print(share);
  EXPECT_EQ(out.str(), "download 0%\ndownload 25%\ndownload 100%\n");
}

}  // namespace
