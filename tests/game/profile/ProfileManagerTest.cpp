/*
 * Drives the one ProfileManager instance against real files in the data folder, with the network
 * forced offline, and compares what it holds in memory with what comes back from disk. Most tests
 * call Initialize, change something through a setter, then call Reloaded so that the next check
 * sees the stored record and not leftover memory. Bytes and Damage work below the serialiser on
 * the raw file, which shows whether a file was rewritten and makes one unreadable on demand. The
 * closing test needs no fixture and pins the JSON form of the record itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveSerializer.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/frontend/QVSceneManager.h"
#include "game/frontend/SceneID.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/services/FirebaseManager.h"

using namespace Quorvel;

namespace {

class ProfileManagerTest : public ProfileTest::GameFixture {
 protected:
  // Runs before the test body, so the first Initialize in a test already finds the network off.
  ProfileManagerTest() { Engine::Network::ForceOffline(true); }

  // A profile as a new process would load it.
  static ProfileManager* Reloaded() {
    // Nothing new is constructed: a profile pointer the test already holds is this same object and
    // sees the reloaded record too.
    ProfileManager* profile = ProfileManager::Instance();
    profile->LoadUserData();
    return profile;
  }
  // Two empty results compare equal, so a comparison of two calls does not by itself prove that
  // the file exists.
  static std::optional<std::string> Bytes(const std::string& name) {
    return Engine::AtomicFile::Read(Engine::DataFolder::File(name));
  }
  // Flips bits of the middle byte and keeps the length. XOR with a non-zero value always changes
  // the byte, so the file is sure to differ. The file must not be empty. A failed ASSERT here
  // leaves only this helper, not the calling test.
  static void Damage(const std::string& name) {
    auto bytes = Bytes(name);
    ASSERT_TRUE(bytes);
    (*bytes)[bytes->size() / 2] ^= 0x5a;
    ASSERT_TRUE(Engine::AtomicFile::Write(Engine::DataFolder::File(name), *bytes));
  }
  // A record with `coins`, saved as the only or the latest version of the file.
  static void SaveRecordWithCoins(int coins) {
    // Goes past ProfileManager, so a test can have a file in place before the manager loads for
    // the first time. Every field except Coin keeps its default.
    UserDataModel record;
    record.Coin = coins;
    ASSERT_TRUE(DataFileStore::Save(GameDataFilePath::USER_DATA, Engine::ToJson(record)));
  }
  // The first call registers the listener and returns 0, later calls return the count so far. It
  // therefore has to be called once before the change whose events are to be counted.
  int CoinEvents() {
    if (!m_listening) {
      m_listening = true;
      EventDispatcher::Instance()->RegisterListener(QVEventID::CoinChanged,
                                                    {Engine::CallbackKey::Tagged(this, nullptr),
                                                     [this](const std::any&) { ++m_coinEvents; }});
    }
    return m_coinEvents;
  }

 private:
  bool m_listening = false;
  int m_coinEvents = 0;
};

TEST_F(ProfileManagerTest, FirstStartMakesAndSavesANewRecord) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  // The 100 coins are given by the manager to a new record. A default UserDataModel holds 0, as
  // the JSON test at the end shows.
  EXPECT_EQ(profile->Coin(), 100);
  EXPECT_EQ(profile->GunAnimFilePath(), "default_gun");
  EXPECT_TRUE(profile->UserData.ListHighScore.empty());
  EXPECT_TRUE(profile->ListSongFavorite().empty());
  EXPECT_TRUE(Engine::SaveSerializer::Exists(GameDataFilePath::USER_DATA));
}

TEST_F(ProfileManagerTest, CoinChangesPostAndSaveOnlyWhenTheBalanceChanges) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  // Registers only after Initialize, so an event posted while the record is set up would not be
  // counted.
  CoinEvents();
  const auto before = Bytes(GameDataFilePath::USER_DATA);
  // 100 is the balance a new record already has, so this call changes nothing.
  profile->SetCoin(100);
  EXPECT_EQ(CoinEvents(), 0);
  EXPECT_EQ(Bytes(GameDataFilePath::USER_DATA), before) << "nothing is written";

  profile->SetCoin(250);
  EXPECT_EQ(CoinEvents(), 1);
  EXPECT_EQ(Reloaded()->Coin(), 250);
}

TEST_F(ProfileManagerTest, KeysNeverExceedThree) {
  struct Case {
    int from, set, expected;
  };
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  // A value above 3 is refused as a whole, not clamped: from 2, setting 7 leaves 2 and not 3. The
  // limit itself is accepted, and so is going back to 0.
  for (const Case& test : std::vector<Case>{{0, 4, 0}, {0, 3, 3}, {3, 0, 0}, {2, 7, 2}}) {
    // The starting value is put straight into the record, so it does not depend on the setter
    // under test.
    profile->UserData.KeyCollected = test.from;
    profile->SetKeyCollected(test.set);
    EXPECT_EQ(profile->KeyCollected(), test.expected) << test.from << " -> " << test.set;
  }
}

// The rows build on each other, since all of them play song 7 on one profile. The row with 400
// points and 3 stars meets a stored 500 and 2: the score stays 500, the stars rise to 3, and a
// result is sent because one of the two fields rose.
TEST_F(ProfileManagerTest, BestScoresRiseFieldByFieldAndSendThisRunsScore) {
  struct Case {
    const char* name;
    SongScoreDataModel run;
    SongScoreDataModel stored;  // after the run
    bool sent;
  };
  const std::vector<Case> cases = {
      {"first result of a song", {7, 500, 2}, {7, 500, 2}, true},
      {"lower score, fewer stars", {7, 300, 1}, {7, 500, 2}, false},
      {"lower score, more stars", {7, 400, 3}, {7, 500, 3}, true},
      {"higher score, same stars", {7, 900, 3}, {7, 900, 3}, true},
  };
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  profile->UserData.ID = "user-1";
  profile->UserData.Name = "Ana";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The list of sent scores grows over the rows, so each row checks the growth and not the
    // total.
    const auto sentBefore = FirebaseManager::Instance()->SentSongScores().size();
    profile->SaveSongScore(test.run);
    const auto entry = profile->GetSongHighScore(7);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Score, test.stored.Score);
    EXPECT_EQ(entry->Star, test.stored.Star);
    const auto& sent = FirebaseManager::Instance()->SentSongScores();
    ASSERT_EQ(sent.size(), sentBefore + (test.sent ? 1 : 0));
    if (test.sent) {
      // The sent score is that of the run, not the stored best: the third row sends 400 while 500
      // stays stored.
      EXPECT_EQ(sent.back().Score, test.run.Score);
      EXPECT_EQ(sent.back().SongID, 7);
      EXPECT_EQ(sent.back().UserID, "user-1");
      EXPECT_EQ(sent.back().UserName, "Ana");
    }
  }
  // Four runs of one song share a single entry. A second entry would leave it open which one the
  // getters read.
  EXPECT_EQ(profile->UserData.ListHighScore.size(), 1u);
  EXPECT_EQ(Reloaded()->GetScoreOfSong(7), 900);
  EXPECT_EQ(profile->GetStarOfSong(8), 0);
}

TEST_F(ProfileManagerTest, GunLevelsComeFromTheLastEntryOfTheGun) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  // A gun that is not in the list gives 0 for both the level and the index.
  EXPECT_EQ(profile->GetLevelGunById(4), 0);
  EXPECT_EQ(profile->GetIndexListUnlockGunById(4), 0);
  // Pairs are gun ID, then level. Gun 4 stands at indices 1 and 2, so the last entry gives level 3
  // and index 2. A search that stopped at the first match would give 2 and 1.
  profile->SetListGunsUnlockedData({{1, 1}, {4, 2}, {4, 3}});
  EXPECT_EQ(profile->GetLevelGunById(4), 3);
  EXPECT_EQ(profile->GetIndexListUnlockGunById(4), 2);
  EXPECT_EQ(Reloaded()->GetLevelGunById(1), 1);
}

TEST_F(ProfileManagerTest, ChangesDuringPlayAreWrittenAtTheNextSaveOutsidePlay) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  const auto before = Bytes(GameDataFilePath::USER_DATA);
  // With this scene current, the setters change the record in memory but hold back the write.
  QVSceneManager::Instance()->CurrentSceneSave = static_cast<int>(SceneID::MainGame);
  profile->SetCoin(130);
  profile->SetKeyCollected(2);
  EXPECT_EQ(Bytes(GameDataFilePath::USER_DATA), before);

  QVSceneManager::Instance()->CurrentSceneSave = static_cast<int>(SceneID::GameResult);
  // The score is saved outside play, and the write takes the whole record with it, including the
  // coins and keys changed earlier.
  profile->SaveSongScore({3, 100, 1});
  ProfileManager* reloaded = Reloaded();
  EXPECT_EQ(reloaded->Coin(), 130);
  EXPECT_EQ(reloaded->KeyCollected(), 2);
}

TEST_F(ProfileManagerTest, FavouritesToggle) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  profile->ChangeSongFavoriteStatus(5);
  profile->ChangeSongFavoriteStatus(9);
  // The second call for song 5 removes it again, which leaves only 9.
  profile->ChangeSongFavoriteStatus(5);
  EXPECT_EQ(Reloaded()->ListSongFavorite(), std::vector<int>{9});
  EXPECT_FALSE(profile->IsFavoritedSong(5));
}

TEST_F(ProfileManagerTest, DamagedProfileWithAGoodPreviousCopyLosesNothing) {
  SaveRecordWithCoins(500);
  // The second save turns the 500 record into the previous copy. Damage then spoils only the
  // current file, which holds 700.
  SaveRecordWithCoins(700);
  Damage(GameDataFilePath::USER_DATA);
  // Taken before Initialize, because loading moves the damaged file to another name and puts a
  // readable one in its place.
  const auto damaged = Bytes(GameDataFilePath::USER_DATA);

  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  EXPECT_EQ(profile->Coin(), 500) << "the previous good copy";
  EXPECT_EQ(Bytes("user_data.unreadable"), damaged) << "the damaged file is kept aside";
  EXPECT_EQ(Reloaded()->Coin(), 500) << "and the recovered record is the file again";
}

TEST_F(ProfileManagerTest, DamagedProfileWithoutAGoodCopyIsKeptOnDisk) {
  // A single save leaves no earlier copy to fall back on, so loading has to start a new record.
  SaveRecordWithCoins(700);
  Damage(GameDataFilePath::USER_DATA);
  const auto damaged = Bytes(GameDataFilePath::USER_DATA);

  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  EXPECT_EQ(profile->Coin(), 100) << "a new record";
  EXPECT_EQ(Bytes("user_data.unreadable"), damaged);

  // A second damaged file later is kept under a further name, not over the first.
  Damage(GameDataFilePath::USER_DATA);
  // This is the record Initialize has just written, now damaged, so its bytes differ from those of
  // the first damaged file.
  const auto second = Bytes(GameDataFilePath::USER_DATA);
  Reloaded();
  EXPECT_EQ(Bytes("user_data.unreadable"), damaged);
  EXPECT_EQ(Bytes("user_data.unreadable-2"), second);
}

TEST_F(ProfileManagerTest, ProfileUnderAnotherPasswordIsKeptNotOverwritten) {
  // The file written with these settings is intact, but the game's own password cannot open it. It
  // has to be treated like a damaged file: set aside byte for byte, with a new record of 100 coins
  // started.
  Engine::SaveSettings other = Engine::SaveSettings::Encrypted();
  other.password += "-other";
  UserDataModel record;
  record.Coin = 900;
  ASSERT_EQ(
      Engine::SaveSerializer::Save(GameDataFilePath::USER_DATA, Engine::ToJson(record), other),
      Engine::SaveStatus::Ok);
  const auto original = Bytes(GameDataFilePath::USER_DATA);
  ProfileManager::Instance()->Initialize();
  EXPECT_EQ(ProfileManager::Instance()->Coin(), 100);
  EXPECT_EQ(Bytes("user_data.unreadable"), original);
}

TEST_F(ProfileManagerTest, FailedSaveKeepsTheLastGoodFile) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  profile->SetCoin(300);
  // A folder where the temporary file of every write must go makes both tries fail.
  std::filesystem::create_directory(Engine::DataFolder::File("user_data.writing"));
  // Set directly, because SetCoin would already try to save and the result of that try would not
  // be visible here.
  profile->UserData.Coin = 999;
  EXPECT_FALSE(profile->SaveLocalUserData(true));
  std::filesystem::remove(Engine::DataFolder::File("user_data.writing"));
  // Memory held 999, so 300 can only have come from the file that the failed save left alone.
  EXPECT_EQ(Reloaded()->Coin(), 300);
}

TEST_F(ProfileManagerTest, SavingOverADamagedFileKeepsItAside) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  // Here the damage comes after loading, so the manager holds a good record and meets the bad file
  // only when it saves.
  Damage(GameDataFilePath::USER_DATA);
  const auto damaged = Bytes(GameDataFilePath::USER_DATA);
  profile->SetCoin(420);
  EXPECT_EQ(Bytes("user_data.unreadable"), damaged);
  EXPECT_EQ(Reloaded()->Coin(), 420);
}

TEST_F(ProfileManagerTest, SyncDataReplacesAndSavesTheRecord) {
  ProfileManager* profile = ProfileManager::Instance();
  profile->Initialize();
  UserDataModel cloud;
  cloud.Coin = 1234;
  // Each entry is song ID, score and stars, so the total of stars checked below is 3 + 2 = 5.
  cloud.ListHighScore = {{1, 10, 3}, {2, 20, 2}};
  profile->SyncData(cloud, false);
  ProfileManager* reloaded = Reloaded();
  EXPECT_EQ(reloaded->Coin(), 1234);
  EXPECT_EQ(reloaded->GetTotalStar(), 5);
}

TEST(UserDataModel, WrittenWithTheFieldNamesInOrder) {
  const std::string text = Engine::ToJson(UserDataModel{});
  // A reverse search limited to position 0 is a starts-with test. It pins the names, the order and
  // the defaults of the first fields.
  EXPECT_EQ(text.rfind(R"({"ID":"","FacebookID":"","Name":"","Coin":0,"ListSongOwned":[])", 0), 0u)
      << text;
  EXPECT_NE(text.find(R"("GunAnimFilePath":"default_gun","CurrentGunAtribute":{"GunID":0)"),
            std::string::npos);
  // A field missing from the text keeps its default, and an unknown one is ignored, so the record
  // still loads when its set of fields differs.
  const auto partial = Engine::FromJson<UserDataModel>(R"({"Coin":5,"Unknown":1})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->Coin, 5);
  EXPECT_EQ(partial->GunAnimFilePath, "default_gun");
}

}  // namespace
