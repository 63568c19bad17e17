/*
 * Downloads files from a local server through StorageManager and checks the callbacks, the
 * progress, the tracking events and what is left on disk. A test first gives the addresses with
 * SetupURLBackup, then calls Download, which counts every answer in the shared outcome, and then
 * Finish, which steps the runtime until an answer has come. Refusals that need no network are
 * checked without Finish, which proves that they are reported inside the call itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "StorageServer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/StorageAddress.h"
#include "game/profile/StorageManager.h"
#include "game/services/TrackingEventName.h"

using namespace Quorvel;
using ProfileTest::StorageServer;

namespace {

// What one download reported.
struct Outcome {
  // Counts and not flags, so that a callback made twice, or a success after a failure, shows up.
  int successes = 0;
  int failures = 0;
  std::vector<float> progress;
  bool done() const { return successes + failures > 0; }
};

class StorageManagerTest : public ProfileTest::GameFixture {
 protected:
  void Download(const std::string& fileName, bool useBackup, bool withProgress = true,
                bool encrypted = false) {
    StorageManager::ProgressAction progress;
    // Without progress the function stays empty, so the manager also has to cope with a caller
    // that passes none.
    if (withProgress) progress = [this](float share) { outcome.progress.push_back(share); };
    StorageManager::Instance()->DownloadFile(
        fileName, encrypted, [this] { ++outcome.successes; }, [this] { ++outcome.failures; },
        progress, useBackup);
  }
  bool Finish() {
    // A second failure or success would come in the frames after the first.
    const bool answered = StepUntil([this] { return outcome.done(); });
    Step(3);
    return answered;
  }
  static bool Exists(const std::string& name) {
    return std::filesystem::exists(Engine::DataFolder::File(name));
  }

  // Each test has its own server, so the list of requested paths starts empty.
  StorageServer server{TARVONA_STORAGE_DIR};
  Outcome outcome;
};

TEST_F(StorageManagerTest, RealLayoutSongDownloadsWithRisingProgress) {
  StorageManager::Instance()->SetupURLBackup({server.Url()});
  Download("Music/glacier_echo.ogg", true);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  const auto served =
      Engine::AtomicFile::Read(std::string(TARVONA_STORAGE_DIR) + "/Music/glacier_echo.ogg");
  const auto saved = Engine::AtomicFile::Read(Engine::DataFolder::File("Music/glacier_echo.ogg"));
  // Both reads must have succeeded before the two values are dereferenced and compared.
  ASSERT_TRUE(served && saved);
  EXPECT_EQ(*saved, *served);
  ASSERT_FALSE(outcome.progress.empty());
  // Equal neighbours are allowed: progress may repeat a value but must not fall.
  EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
  EXPECT_FLOAT_EQ(outcome.progress.back(), 1.0f);
}

TEST_F(StorageManagerTest, BackupAddresses) {
  const std::string refusing = StorageServer::RefusingAddress();
  struct Case {
    const char* name;
    std::vector<std::string> urls;
    std::string file;
    bool useBackup;
    int successes, failures;
    std::vector<std::string> backupStarts, backupSuccesses;
  };
  const std::string a = refusing, b = server.Url(), c = StorageServer::RefusingAddress();
  // The first address is not reported as a backup. With A, B and C, A refuses, B is started and
  // answers, and C is never tried. When all refuse, the two later addresses give two starts but
  // just one failure. A 404 is an answer from a working server, so no other address is tried even
  // though one is listed.
  const std::vector<Case> cases = {
      {"A refuses, B answers", {a, b, c}, "Music/glacier_echo.json", true, 1, 0, {b}, {b}},
      {"all refuse", {a, c, a}, "Music/glacier_echo.json", true, 0, 1, {c, a}, {}},
      {"no backups: the first refusal fails",
       {a, b},
       "Music/glacier_echo.json",
       false,
       0,
       1,
       {},
       {}},
      {"an HTTP 404 fails at once", {b, b}, "Music/missing.ogg", true, 0, 1, {}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    outcome = {};
    // The sent events pile up over the rows, so each row reads only those added after this point.
    const std::size_t before = TrackingManager::Instance()->SentEvents().size();
    StorageManager::Instance()->SetupURLBackup(test.urls);
    Download(test.file, test.useBackup);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(outcome.successes, test.successes);
    EXPECT_EQ(outcome.failures, test.failures);
    std::vector<std::string> starts, successes;
    const auto& events = TrackingManager::Instance()->SentEvents();
    for (std::size_t i = before; i < events.size(); ++i) {
      if (events[i].name == TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_START) {
        // The first parameter of both events carries the backup address.
        starts.push_back(events[i].parameters.at(0).second);
      }
      if (events[i].name == TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_SUCCESS) {
        successes.push_back(events[i].parameters.at(0).second);
      }
    }
    EXPECT_EQ(starts, test.backupStarts);
    EXPECT_EQ(successes, test.backupSuccesses);
  }
}

TEST_F(StorageManagerTest, CancelTakesEffectAtTheFirstProgressReport) {
  int cancelEvents = 0;
  EventDispatcher::Instance()->RegisterListener(
      QVEventID::DownloadSongFailed,
      {Engine::CallbackKey::Tagged(this, nullptr), [&](const std::any&) { ++cancelEvents; }});
  StorageManager::Instance()->SetupURLBackup({server.Url()});
  // The server sends this file as 32 pieces of 8 KiB with a pause of about 5 ms before each, so
  // the download is still running when the cancel arrives.
  Download("Music/slow.ogg", true);
  StorageManager::Instance()->CancelDownloadFile();
  ASSERT_TRUE(Finish());
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  // The one report is the point at which the cancel is noticed. A second would mean that the
  // transfer went on after it.
  EXPECT_EQ(outcome.progress.size(), 1u);
  EXPECT_EQ(cancelEvents, 1);
  EXPECT_EQ(Sent(TrackingEventName::DOWNLOAD_FILE_CANCEL),
            std::vector<std::string>{"Music/slow.ogg"});
  EXPECT_FALSE(Exists("Music/slow.ogg"));
}

TEST_F(StorageManagerTest, DownloadCutShortLeavesNoFileUnderTheFinalName) {
  StorageManager::Instance()->SetupURLBackup({server.Url()});
  // The server promises 10000 bytes and closes after 4000, so the client has a partial body that
  // it must not keep.
  Download("Music/cut.ogg", true);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_FALSE(Exists("Music/cut.ogg"));
  EXPECT_FALSE(Exists("Music/cut.ogg.writing"));
}

TEST_F(StorageManagerTest, NamesThatLeaveTheDataFolderAreRefused) {
  StorageManager::Instance()->SetupURLBackup({server.Url()});
  // The names cover a parent folder, an absolute path, backslashes as separators and an empty
  // name.
  for (const std::string name :
       {"../outside.ogg", "/tmp/outside.ogg", "Music\\..\\..\\x.ogg", ""}) {
    SCOPED_TRACE(name);
    outcome = {};
    Download(name, true);
    EXPECT_EQ(outcome.failures, 1) << "the refusal is immediate";
  }
  // Gives a request that was started in spite of the refusal time to reach the server before its
  // log is checked.
  Step(3);
  EXPECT_TRUE(server.Requested().empty());

  struct Stem {
    std::string stem;
    std::optional<std::string> name;
  };
  // Dots inside a stem are allowed, even two in a row. Refused are both kinds of separator, a stem
  // that is just two dots, and an empty stem.
  for (const Stem& test : std::vector<Stem>{{"first_steps", "Music/first_steps.ogg"},
                                            {"a.b..c", "Music/a.b..c.ogg"},
                                            {"../evil", std::nullopt},
                                            {"sub/dir", std::nullopt},
                                            {"sub\\dir", std::nullopt},
                                            {"..", std::nullopt},
                                            {"", std::nullopt}}) {
    EXPECT_EQ(StorageManager::MusicFileName(test.stem, ".ogg"), test.name) << test.stem;
  }
}

TEST_F(StorageManagerTest, OfflineFailsAtOnceAndSaysSo) {
  StorageManager::Instance()->SetupURLBackup({server.Url()});
  Engine::Network::ForceOffline(true);
  Download("Music/glacier_echo.ogg", true);
  // No frame is stepped before this, so the failure has to be reported during the Download call.
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(Sent(TrackingEventName::DOWNLOAD_FILE_NO_NETWORK).size(), 1u);
}

TEST_F(StorageManagerTest, EncryptedDownloadIsStoredThroughTheSerialiser) {
  server.SetText("/Music/secret.json", R"({"eventList":[]})");
  StorageManager::Instance()->SetupURLBackup({server.Url()});
  // The flags ask for backups, no progress and encryption.
  Download("Music/secret.json", true, false, true);
  ASSERT_TRUE(Finish());
  ASSERT_EQ(outcome.successes, 1);
  // Reading through the store gives back the served text, so the download must have been written
  // in the form the store can load. The plain song download above is kept byte for byte instead.
  const auto stored = DataFileStore::Load("Music/secret.json");
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored.text, R"({"eventList":[]})");
}

TEST(StorageAddress, CloudFileStorageNamesAreRewritten) {
  const std::string cloud = "https://firebasestorage.googleapis.com/v0/b/tarvona.appspot.com/o";
  // The cloud service takes the whole path as one object name, so the slash inside it is written
  // as %2F. The query asks for the content and not for the metadata. Other servers get the path
  // unchanged.
  EXPECT_EQ(StorageAddress::FileUrl(cloud, "Music/abc.ogg"), cloud + "/Music%2Fabc.ogg?alt=media");
  EXPECT_EQ(StorageAddress::FileUrl("http://127.0.0.1:8765", "Music/abc.ogg"),
            "http://127.0.0.1:8765/Music/abc.ogg");
  // The host has to match in full. This one merely begins with the same text, which a plain prefix
  // comparison would accept.
  EXPECT_FALSE(
      StorageAddress::IsCloudFileStorage("https://firebasestorage.googleapis.com.example/o"));
}

}  // namespace
