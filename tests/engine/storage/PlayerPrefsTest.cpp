/*
 * Covers the key and value settings through the static PlayerPrefs calls and through SettingsStore
 * itself, including a damaged file, an unwritable folder and writers that die. Values are typed,
 * and reading a string as a number or an int as a string gives the caller's default. Tests that
 * care about the disk go through Reopen, because a plain read could be answered from memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StorageFixtures.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SettingsStore.h"

using namespace Quorvel::Engine;

namespace {

class PlayerPrefsTest : public StorageTest::DataFolderTest {
 protected:
  // Reading the settings afresh from disk: another folder, then back.
  void Reopen() {
    const auto elsewhere = folder / "elsewhere";
    // The key lookup below opens the settings of the other folder, so coming back has to read this
    // folder's file again.
    DataFolder::SetPath(elsewhere);
    (void)PlayerPrefs::HasKey("x");
    DataFolder::SetPath(folder);
  }
};

TEST_F(PlayerPrefsTest, ValuesOfEachTypeSurviveAReopen) {
  PlayerPrefs::SetInt("sound_status", 0);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("daily_reward_show", "2024-03-01 10:00:00");
  PlayerPrefs::SetString("empty", "");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("sound_status", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("daily_reward_show"), "2024-03-01 10:00:00");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
  EXPECT_TRUE(std::filesystem::exists(folder / PlayerPrefs::FileName));
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  EXPECT_FALSE(PlayerPrefs::HasKey("last_song_id"));
  EXPECT_EQ(PlayerPrefs::GetInt("last_song_id", 100022), 100022);
  PlayerPrefs::SetString("last_song_id", "7");
  // The text 7 is not converted to a number; the int stored next replaces it, type included.
  EXPECT_EQ(PlayerPrefs::GetInt("last_song_id", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("last_song_id", 2.5f), 2.5f);
  PlayerPrefs::SetInt("last_song_id", 7);
  EXPECT_EQ(PlayerPrefs::GetInt("last_song_id"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("last_song_id", "none"), "none");
}

TEST_F(PlayerPrefsTest, DeletesReachTheDisk) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("c", 3);
  PlayerPrefs::DeleteKey("a");
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsSetAsideAndSettingsStartAfresh) {
  std::ofstream(folder / PlayerPrefs::FileName) << std::string(4096, 'x');
  // This read finds no usable settings and gives the default; the 0 written next has to survive in
  // a new file.
  EXPECT_EQ(PlayerPrefs::GetInt("sound_status", 1), 1);
  PlayerPrefs::SetInt("sound_status", 0);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("sound_status", 1), 0);
  auto damaged = folder / PlayerPrefs::FileName;
  damaged += ".damaged";
  EXPECT_TRUE(std::filesystem::exists(damaged));
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderKeepsValuesForThisRun) {
  const auto blocked = folder / "blocked";
  // A regular file holds the name of the folder the store needs, so no settings file can be
  // created below it.
  std::ofstream(blocked) << "a file where a folder should be";
  SettingsStore store(blocked / "settings.sqlite");
  EXPECT_FALSE(store.persistent());
  // False reports that nothing reached the disk; the value is still kept in memory, as Find shows.
  EXPECT_FALSE(store.Set("sound_status", 0));
  ASSERT_NE(store.Find("sound_status"), nullptr);
  EXPECT_EQ(std::get<int>(*store.Find("sound_status")), 0);
}

TEST_F(PlayerPrefsTest, AWriterKilledMidWriteLeavesAWholeValue) {
  const auto file = folder / "killed.sqlite";
  // Record 0 is stored before a writer starts, so a kill ahead of the first write still leaves
  // something to find.
  ASSERT_TRUE(SettingsStore(file).Set("record", StorageTest::NumberedRecord(0)));
  long last = 0;
  for (int round = 0; round < 5; ++round) {
    // The writer loops without end and stops only when killed, after 15, 25, 35, 45 and 55 ms.
    StorageTest::KillWriterAfter(std::chrono::milliseconds(15 + 10 * round), [&] {
      SettingsStore store(file);
      for (long n = last + 1;; ++n) (void)store.Set("record", StorageTest::NumberedRecord(n));
    });
    SettingsStore store(file);
    ASSERT_TRUE(store.persistent());
    const auto* value = store.Find("record");
    ASSERT_NE(value, nullptr);
    const long n = StorageTest::RecordNumber(std::get<std::string>(*value));
    // Equal is allowed: the writer may die before it finishes a new record, but it may not lose an
    // old one.
    ASSERT_GE(n, last) << "round " << round;
    last = n;
  }
  EXPECT_GT(last, 0);
}

}  // namespace
