/*
 * Tests saving text under keys in a file, in the clear and encrypted. One file can hold several
 * keys, Save keeps the version before it for LoadPrevious to read, and outcomes are reported as a
 * status. The parameterised tests run with both settings, chosen by Settings(); damage is made by
 * reading a file raw with Bytes and writing it back changed with Overwrite. Separate tests cover
 * reading with other settings and where the password comes from.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "StorageFixtures.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveSerializer.h"

using namespace Quorvel::Engine;

namespace {

const SaveSettings kPlain{};
const SaveSettings kAes{SaveSettings::Encryption::Aes, "test password"};

// Run in the clear and encrypted (the parameter).
class SaveSerializerTest : public StorageTest::DataFolderTest,
                           public ::testing::WithParamInterface<bool> {
 protected:
  const SaveSettings& Settings() const { return GetParam() ? kAes : kPlain; }
  std::string Bytes(const std::string& name) {
    return AtomicFile::Read(folder / name).value_or("");
  }
  // A failed ASSERT here returns from this helper only; the calling test goes on, with the failure
  // recorded.
  void Overwrite(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(AtomicFile::Write(folder / name, bytes));
  }
};

TEST_P(SaveSerializerTest, SavesLoadsAndDeletesTextUnderKeys) {
  const auto& settings = Settings();
  EXPECT_FALSE(SaveSerializer::Exists("user_data"));
  EXPECT_EQ(SaveSerializer::Load("user_data", settings).status, SaveStatus::NotFound);

  ASSERT_EQ(SaveSerializer::Save("user_data", R"({"Coin":100})", settings), SaveStatus::Ok);
  ASSERT_EQ(SaveSerializer::Save("user_data", "other", settings, "second"), SaveStatus::Ok);
  ASSERT_EQ(SaveSerializer::Save("user_data", "", settings, "empty"), SaveStatus::Ok);
  EXPECT_TRUE(SaveSerializer::Exists("user_data"));
  EXPECT_EQ(SaveSerializer::Load("user_data", settings).text, R"({"Coin":100})");
  EXPECT_EQ(SaveSerializer::Load("user_data", settings, "second").text, "other");
  const auto empty = SaveSerializer::Load("user_data", settings, "empty");
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(empty.text, "");
  EXPECT_EQ(SaveSerializer::Load("user_data", settings, "none").status, SaveStatus::KeyNotFound);

  ASSERT_EQ(SaveSerializer::Delete("user_data"), SaveStatus::Ok);
  EXPECT_FALSE(SaveSerializer::Exists("user_data"));
  EXPECT_EQ(SaveSerializer::Load("user_data", settings).status, SaveStatus::NotFound);
  // Three saves have gone before, so Delete has to remove the previous version along with the
  // file.
  EXPECT_EQ(SaveSerializer::LoadPrevious("user_data", settings).status, SaveStatus::NotFound);
}

TEST_P(SaveSerializerTest, FilesInSubfoldersAreCreated) {
  ASSERT_EQ(SaveSerializer::Save("Music/abc.json", "chart", Settings()), SaveStatus::Ok);
  EXPECT_EQ(SaveSerializer::Load("Music/abc.json", Settings()).text, "chart");
}

// Changed bytes all over the file (every third one: each changed salt byte costs a key
// derivation), a cut at every length and an added byte all load as Damaged.
TEST_P(SaveSerializerTest, AnyDamageLoadsAsAFailure) {
  const auto& settings = Settings();
  ASSERT_EQ(SaveSerializer::Save("user_data", R"({"Coin":100,"Name":"x"})", settings),
            SaveStatus::Ok);
  const std::string good = Bytes("user_data");
  std::vector<std::string> damaged;
  for (std::size_t i = 0; i < good.size(); ++i) {
    // Starts with a cut to no bytes at all: an existing file of length zero counts as Damaged, not
    // NotFound.
    damaged.push_back(good.substr(0, i));
    // The last byte is flipped whatever its index. With 50 bytes that means 0, 3, up to 48, and
    // then 49.
    if (i % 3 != 0 && i + 1 != good.size()) continue;
    std::string flipped = good;
    flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
    damaged.push_back(flipped);
  }
  damaged.push_back(good + '\0');
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    Overwrite("user_data", damaged[i]);
    const auto result = SaveSerializer::Load("user_data", settings);
    EXPECT_EQ(result.status, SaveStatus::Damaged) << "case " << i;
    EXPECT_EQ(result.text, "");
  }
}

TEST_P(SaveSerializerTest, SavingIntoAnUnreadableFileIsRefusedUntilDeleted) {
  const auto& settings = Settings();
  // Uses a key other than the one saved later. A save adds to the keys already in the file, so
  // writing over contents it cannot read would lose this one.
  ASSERT_EQ(SaveSerializer::Save("user_data", "first", settings, "other key"), SaveStatus::Ok);
  std::string bytes = Bytes("user_data");
  bytes[bytes.size() / 2] ^= 0x40;
  Overwrite("user_data", bytes);
  EXPECT_EQ(SaveSerializer::Save("user_data", "second", settings), SaveStatus::Damaged);
  // The refusal leaves the file byte for byte as it was.
  EXPECT_EQ(Bytes("user_data"), bytes);
  ASSERT_EQ(SaveSerializer::Delete("user_data"), SaveStatus::Ok);
  ASSERT_EQ(SaveSerializer::Save("user_data", "second", settings), SaveStatus::Ok);
  EXPECT_EQ(SaveSerializer::Load("user_data", settings).text, "second");
}

TEST_P(SaveSerializerTest, ThePreviousVersionOutlivesDamageToTheFile) {
  const auto& settings = Settings();
  EXPECT_EQ(SaveSerializer::Save("user_data", "v1", settings), SaveStatus::Ok);
  EXPECT_EQ(SaveSerializer::LoadPrevious("user_data", settings).status, SaveStatus::NotFound);
  EXPECT_EQ(SaveSerializer::Save("user_data", "v2", settings), SaveStatus::Ok);
  EXPECT_EQ(SaveSerializer::Save("user_data", "v3", settings), SaveStatus::Ok);
  // Saving v3 put v2 in the place of v1 as the previous version; cutting the main file to 10 bytes
  // then leaves that copy readable.
  EXPECT_EQ(SaveSerializer::LoadPrevious("user_data", settings).text, "v2");
  Overwrite("user_data", Bytes("user_data").substr(0, 10));
  EXPECT_EQ(SaveSerializer::Load("user_data", settings).status, SaveStatus::Damaged);
  EXPECT_EQ(SaveSerializer::LoadPrevious("user_data", settings).text, "v2");
}

TEST_P(SaveSerializerTest, NamesOutsideTheDataFolderAreRefused) {
  // The last name starts inside the folder and climbs out again, so a check on the first component
  // alone would miss it.
  for (const char* name : {"", "../user_data", "/tmp/user_data", "Music/../../user_data"}) {
    EXPECT_EQ(SaveSerializer::Save(name, "x", Settings()), SaveStatus::InvalidName) << name;
    EXPECT_EQ(SaveSerializer::Load(name, Settings()).status, SaveStatus::InvalidName) << name;
    EXPECT_EQ(SaveSerializer::Delete(name), SaveStatus::InvalidName) << name;
    EXPECT_FALSE(SaveSerializer::Exists(name)) << name;
  }
}

// Killed between any two instructions, the writer leaves the last complete record in the file
// and the one before it (or the same) as the previous version.
TEST_P(SaveSerializerTest, AWriterKilledMidSaveLeavesTheLastCompleteRecord) {
  const auto& settings = Settings();
  ASSERT_EQ(SaveSerializer::Save("user_data", StorageTest::NumberedRecord(0), settings),
            SaveStatus::Ok);
  long last = 0;
  for (int round = 0; round < 6; ++round) {
    // The writer goes on from the last number found, and the kill comes later in each round: 10,
    // 17, 24, 31, 38 and 45 ms.
    StorageTest::KillWriterAfter(std::chrono::milliseconds(10 + 7 * round), [&] {
      for (long n = last + 1;; ++n) {
        (void)SaveSerializer::Save("user_data", StorageTest::NumberedRecord(n), settings);
      }
    });
    const auto current = SaveSerializer::Load("user_data", settings);
    ASSERT_TRUE(current.ok()) << "round " << round;
    const long n = StorageTest::RecordNumber(current.text);
    // Equal means that no new save was finished in time; a smaller number would mean a finished
    // one was lost.
    ASSERT_GE(n, last) << "round " << round;
    const auto previous = SaveSerializer::LoadPrevious("user_data", settings);
    // Record 0 is the first save and has nothing before it, so a previous version is expected only
    // from 1 on.
    if (n > 0) {
      ASSERT_TRUE(previous.ok()) << "round " << round;
      const long p = StorageTest::RecordNumber(previous.text);
      // For n = 12 both 11 and 12 pass; 10 would mean the previous version lagged two saves
      // behind.
      EXPECT_TRUE(p == n || p == n - 1) << "previous " << p << " of " << n;
    }
    last = n;
  }
  EXPECT_GT(last, 0);
}

// The last argument names the two runs Plain and Encrypted in the test output, in place of 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Settings, SaveSerializerTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Encrypted" : "Plain"; });

class SaveEncryptionTest : public StorageTest::DataFolderTest {};

TEST_F(SaveEncryptionTest, OnlyTheSameSettingsReadAFile) {
  ASSERT_EQ(SaveSerializer::Save("user_data", "secret coins", kAes), SaveStatus::Ok);
  ASSERT_EQ(SaveSerializer::Save("plain", "open coins", kPlain), SaveStatus::Ok);
  const std::string bytes = AtomicFile::Read(folder / "user_data").value_or("");
  EXPECT_EQ(bytes.find("secret"), std::string::npos);
  // Differs from the saving password in the last letter alone; the load gives the same status as a
  // damaged file.
  const SaveSettings wrong{SaveSettings::Encryption::Aes, "test passwore"};
  EXPECT_EQ(SaveSerializer::Load("user_data", wrong).status, SaveStatus::Damaged);
  EXPECT_EQ(SaveSerializer::Load("user_data", kPlain).status, SaveStatus::Damaged);
  EXPECT_EQ(SaveSerializer::Load("plain", kAes).status, SaveStatus::Damaged);
  EXPECT_EQ(SaveSerializer::Load("user_data", kAes).text, "secret coins");
}

TEST(SaveSettings, TheDeploymentPasswordComesFromTheEnvironment) {
  ::unsetenv("TARVONA_SAVE_PASSWORD");
  // Read with the variable unset, as the password to compare with in the last check.
  const auto builtIn = SaveSettings::Encrypted();
  EXPECT_EQ(builtIn.encryption, SaveSettings::Encryption::Aes);
  EXPECT_FALSE(builtIn.password.empty());
  ::setenv("TARVONA_SAVE_PASSWORD", "deployed", 1);
  // The environment is read at the call and not once at start, so the new value shows at once.
  EXPECT_EQ(SaveSettings::Encrypted().password, "deployed");
  ::setenv("TARVONA_SAVE_PASSWORD", "", 1);
  EXPECT_EQ(SaveSettings::Encrypted().password, builtIn.password);
  ::unsetenv("TARVONA_SAVE_PASSWORD");
}

}  // namespace
