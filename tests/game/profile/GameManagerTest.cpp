/*
 * Exercises GameManager without a network: the choice between built-in and stored data, file names
 * by location, catalog queries, starting a song, remote values, vibration and the back key. Tests
 * that need loaded data call Initialize first, then change the remote values through a copy and
 * read the outcome from getters, PlayerPrefs and the recorded analytics events. Those about stored
 * data write files, call Restart and initialise the new manager, since the files are read during
 * Initialize. A manager pointer must therefore be fetched again after Restart.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "game/frontend/QVGameConfig.h"
#include "game/frontend/QVSceneManager.h"
#include "game/profile/AmazonStorageController.h"
#include "game/profile/CatalogNames.h"
#include "game/profile/DataFileStore.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/profile/StorageManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingEventName.h"

using namespace Quorvel;

namespace {

class GameManagerTest : public ProfileTest::GameFixture {
 protected:
  // Runs after the base constructor, which would otherwise leave the network switched on.
  GameManagerTest() { Engine::Network::ForceOffline(true); }

  // Looked up at each call instead of being kept, because Restart replaces the runtime in the
  // middle of a test.
  static GameManager* Manager() { return GameManager::Instance(); }
  // Applies the built-in remote values with `change` made to them.
  static void Remote(const std::function<void(RemoteConfigDataModel&)>& change) {
    // A copy of the values now in force, so a test changes single fields and the rest stay as they
    // were.
    RemoteConfigDataModel remote = Manager()->RemoteConfigData();
    change(remote);
    Manager()->UpdateNewRemoteconfig(remote);
  }
  static void Country(const std::string& code) {
    // Debug mode goes on together with the code, so that the country is taken from here and not
    // from the machine running the test.
    QVGameConfig::Instance()->IsDebugMode = true;
    QVGameConfig::Instance()->DebugConfig.CurrentCountry = code;
  }
  static std::vector<int> Ids(const std::vector<SongDataModel>& songs) {
    std::vector<int> ids;
    for (const auto& s : songs) ids.push_back(s.ID);
    return ids;
  }
  // Names follow from the id, so Song(19) is "Song 19" with the download name "song_19".
  static SongDataModel Song(int id, std::vector<SongTag> tags = {}) {
    SongDataModel song;
    song.ID = id;
    song.Name = "Song " + std::to_string(id);
    song.SongNameDownload = "song_" + std::to_string(id);
    song.Tags = std::move(tags);
    return song;
  }
};

TEST_F(GameManagerTest, LocationSpecificFileNames) {
  struct Case {
    const char* name;
    int songIndex;
    bool useCountry, useRegion;
    std::string country;
    std::string expected;
    std::vector<std::string> detected;
  };
  // VN is both a listed country and part of asia, MX is only in latam, TH only in asia, and DE is
  // nowhere. That lets one text drive every branch.
  const std::string support =
      R"({"ListCountry":["VN","BR"],"ListRegion":[{"ID":"latam","ListCountry":["MX"]},)"
      R"({"ID":"asia","ListCountry":["TH","VN"]}]})";
  // The order of choice is forced index, country, region, plain name. VN gives _VN with countries
  // on and _asia with them off. A forced index reports no location at all, whereas finding no
  // match reports "global".
  const std::vector<Case> cases = {
      {"a forced index", 7, true, true, "VN", "ListSongServers_7", {}},
      {"a listed country", 0, true, true, "VN", "ListSongServers_VN", {"VN"}},
      {"countries off: the region", 0, false, true, "VN", "ListSongServers_asia", {"asia"}},
      {"the first region that lists it", 0, true, true, "MX", "ListSongServers_latam", {"latam"}},
      {"regions off", 0, true, false, "TH", "ListSongServers", {"global"}},
      {"no match", 0, true, true, "DE", "ListSongServers", {"global"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // All four fields are set in every case, because values from the case before are still in
    // force.
    Remote([&](RemoteConfigDataModel& r) {
      r.SongIndex = test.songIndex;
      r.SongUseCountry = test.useCountry;
      r.SongUseRegion = test.useRegion;
      r.LocalizeSupport = support;
    });
    Country(test.country);
    // Events pile up over the whole test, so only those after this count belong to the current
    // case.
    const auto before = Sent(TrackingEventName::USER_LOCATION_DETECTED).size();
    EXPECT_EQ(Manager()->GetFileNameSpecificLocation("ListSongServers"), test.expected);
    const auto detected = Sent(TrackingEventName::USER_LOCATION_DETECTED);
    EXPECT_EQ(std::vector<std::string>(detected.begin() + static_cast<std::ptrdiff_t>(before),
                                       detected.end()),
              test.detected);
  }
}

TEST_F(GameManagerTest, CountryCodeFromNetworkThenLanguage) {
  struct Case {
    const char* network;
    const char* language;
    const char* code;
  };
  // A network code wins and is put in upper case; the language is used only when there is none.
  // The region part of the language does not decide: pt-PT gives BR and zh-TW gives CN. No
  // language at all gives US, and one that is not known gives the text UNKNOW, spelled as here.
  for (const Case& test : std::vector<Case>{{"vn", "en-US", "VN"},
                                            {"", "cs-CZ", "HK"},
                                            {"", "bg", "BJ"},
                                            {"", "el-GR", "JR"},
                                            {"", "zh-TW", "CN"},
                                            {"", "pt-PT", "BR"},
                                            {"", "", "US"},
                                            {"", "hi-IN", "UNKNOW"}}) {
    EXPECT_EQ(GameManager::CountryCodeFor(test.network, test.language), test.code)
        << test.network << "/" << test.language;
  }
}

TEST_F(GameManagerTest, BuiltInDataWinsUnlessTheStoredVersionIsNewer) {
  // Id 555 is not in the built-in catalog, so finding it proves that the stored file was used.
  SongDataModel stored = Song(555);
  ListSongServersConfig storedCatalog{7, 1, {stored}};
  ASSERT_TRUE(DataFileStore::Save("ListSongServers.json", Engine::ToJson(storedCatalog)));
  struct Case {
    int storedVersion;
    bool storedUsed;
  };
  // The built-in version is 1. A stored 1 is only equal and loses; 2 is the first that wins.
  for (const Case& test : std::vector<Case>{{0, false}, {1, false}, {2, true}}) {
    SCOPED_TRACE(test.storedVersion);
    ASSERT_TRUE(DataFileStore::Save("GameConfigVersion.json",
                                    Engine::ToJson(GameConfigVersion{test.storedVersion, 7})));
    // The data folder is kept, so the new run finds both files as a later start of the game would.
    Restart();
    GameManager* manager = GameManager::Instance();
    manager->Initialize();
    // Also true when the versions are equal, as the case with stored version 1 shows: it means the
    // built-in data is used, not that it is strictly newer.
    EXPECT_EQ(manager->IsNewerConfigInAPK(), !test.storedUsed);
    EXPECT_EQ(manager->GetSongData(555).has_value(), test.storedUsed);
    EXPECT_EQ(manager->GameDataVersion()->Version, test.storedUsed ? test.storedVersion : 1);
  }
}

TEST_F(GameManagerTest, UnreadableStoredDataFallsBackToBuiltIn) {
  // Version 2 beats the built-in 1, so the stored catalog is the one chosen, and only then turns
  // out to be unreadable.
  ASSERT_TRUE(
      DataFileStore::Save("GameConfigVersion.json", Engine::ToJson(GameConfigVersion{2, 2})));
  ASSERT_TRUE(DataFileStore::Save("ListSongServers.json", "not json"));
  Manager()->Initialize();
  // The version decision stands although the catalog itself came from the built-in copy, so this
  // flag does not tell where each file was read from.
  EXPECT_FALSE(Manager()->IsNewerConfigInAPK());
  EXPECT_EQ(Manager()->GetAllSong().size(), 6u) << "the built-in catalog";

  // Valid JSON with text where a number belongs. The version is then left empty and is not
  // replaced by the built-in one.
  ASSERT_TRUE(DataFileStore::Save("GameConfigVersion.json", "{\"Version\":\"two\"}"));
  Restart();
  GameManager::Instance()->Initialize();
  EXPECT_FALSE(GameManager::Instance()->GameDataVersion()) << "no version: the server is not asked";
}

TEST_F(GameManagerTest, TheVietnameseCatalogIsBuiltIn) {
  // Set before Initialize, because the country decides which catalog file is loaded there.
  Country("VN");
  Manager()->Initialize();
  EXPECT_EQ(Ids(Manager()->GetAllSong()),
            (std::vector<int>{100022, 100024, 100026, 100023, 100025, 100027}));
  Country("FR");
  Restart();
  GameManager::Instance()->Initialize();
  // Position 1 is enough to tell the catalogs apart: it is 100024 in the Vietnamese one and 100023
  // here.
  EXPECT_EQ(GameManager::Instance()->GetAllSong().at(1).ID, 100023);
}

TEST_F(GameManagerTest, BuiltInCatalogCoversEveryTabThemeAndPriceWithRealSongs) {
  Manager()->Initialize();
  const auto& songs = Manager()->GetAllSong();
  ASSERT_FALSE(songs.empty());
  // The first song of the catalog and the remote FirstSongId have to name the same song; change
  // them together.
  EXPECT_EQ(songs.front().ID, 100022);
  EXPECT_EQ(Manager()->RemoteConfigData().FirstSongId, 100022);
  std::set<int> ids, themes;
  std::set<PriceType> prices;
  for (const SongDataModel& song : songs) {
    SCOPED_TRACE(song.SongNameDownload);
    // The second member of insert's result is false for an id already in the set, which exposes
    // duplicates.
    EXPECT_TRUE(ids.insert(song.ID).second) << "ids are unique";
    EXPECT_TRUE(song.IsLocal);
    // A built-in song needs two resources under one base name, the .ogg audio and a text; adding a
    // catalog entry means adding both.
    EXPECT_TRUE(Engine::Resources::Locate("Music/" + song.SongNameDownload, {".ogg"}));
    EXPECT_TRUE(Engine::Resources::LoadText("Music/" + song.SongNameDownload));
    themes.insert(song.ThemesID);
    prices.insert(song.Price.Type);
  }
  EXPECT_EQ(themes, (std::set<int>{0, 1, 2, 3}));
  // The catalog has six songs, so six kinds of price mean that no two songs share one.
  EXPECT_GE(prices.size(), 6u);
  EXPECT_FALSE(prices.contains(PriceType::Reserved));
  const auto tabs =
      GameManager::ParseStringToListTag(Manager()->RemoteConfigData().MenuHomeListSongTag);
  ASSERT_FALSE(tabs.empty());
  // A tab named in the remote text but without songs would open as an empty list, so a new tab
  // needs at least one tagged song.
  for (SongTag tab : tabs) {
    EXPECT_FALSE(Manager()->GetListSong(tab).empty()) << CatalogNames::TagName(tab);
  }
}

TEST_F(GameManagerTest, GunListLoadsOnTheFrameAfterInitialisation) {
  Manager()->Initialize();
  // Still empty right after Initialize: code that runs in the same frame must not expect guns yet.
  EXPECT_TRUE(Manager()->listGunData.ListGun.empty());
  Step();
  // An ASSERT, because front() below is undefined on an empty list.
  ASSERT_GE(Manager()->listGunData.ListGun.size(), 2u);
  EXPECT_EQ(Manager()->listGunData.ListGun.front().NameAnimGun, "default_gun");
  EXPECT_FALSE(Manager()->listGunData.ListGun.front().ArraysGunAttribute.empty());
}

TEST_F(GameManagerTest, TagParsing) {
  using T = SongTag;
  struct Case {
    const char* text;
    std::vector<SongTag> tags;
  };
  // Parts are split at underscores and matched with case, so "hot" is dropped while "Hot" is kept.
  // Numbers are read as enum values: 5 is EDM and 16 is Latin, while 17 and -1 are out of range
  // and left out. Unknown names and empty parts are skipped without ending the parse.
  for (const Case& test : std::vector<Case>{{"Hot_New_xyz_5", {T::Hot, T::New, T::EDM}},
                                            {"", {}},
                                            {"hot_Latin", {T::Latin}},
                                            {"None_16_17_-1", {T::None, T::Latin}},
                                            {"Pop__Rock_", {T::Pop, T::Rock}}}) {
    EXPECT_EQ(GameManager::ParseStringToListTag(test.text), test.tags) << test.text;
  }
}

TEST_F(GameManagerTest, CatalogQueries) {
  // Tags go round the values 0, 1 and 2, which gives 6, 7 and 7 songs. Vocals is one of those with
  // seven; Hot is none of the three, so its list is empty.
  for (int id = 1; id <= 20; ++id)
    Manager()->ListSong.ListSong.push_back(Song(id, {SongTag(id % 3)}));
  // Despite the name, the result is the first ten songs in catalog order.
  EXPECT_EQ(Ids(Manager()->GetRandomSongResult(10)),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The result follows the order of the ids asked for, not that of the catalog, and the unknown 99
  // is left out.
  EXPECT_EQ(Ids(Manager()->GetListSong(std::vector<int>{5, 99, 2})), (std::vector<int>{5, 2}));
  EXPECT_EQ(Ids(Manager()->GetListSong(SongTag::Hot)), (std::vector<int>{}));
  EXPECT_EQ(Ids(Manager()->GetListSong(SongTag::Vocals)).size(), 7u);

  // This copy has no tags, unlike the catalog's song 19, so the place in the list is not found by
  // comparing whole records. The last song has no successor, as the list does not wrap, and
  // neither has a song that is not in it.
  Manager()->CurrentSong = Song(19);
  EXPECT_EQ(Manager()->GetSongNextSong()->ID, 20);
  Manager()->CurrentSong = Song(20);
  EXPECT_FALSE(Manager()->GetSongNextSong());
  Manager()->CurrentSong = Song(77);
  EXPECT_FALSE(Manager()->GetSongNextSong());

  // With fewer songs than asked for, all six come back and none is repeated to fill up.
  Manager()->ListSong.ListSong.resize(6);
  EXPECT_EQ(Manager()->GetRandomSongResult(10).size(), 6u);
}

TEST_F(GameManagerTest, PlaySongRecordsLogsAndLoadsTheMainGame) {
  Manager()->Initialize();
  Manager()->PlaySong(424242, "home");
  // An unknown id changes nothing: no current song, no start event and no stored last song.
  EXPECT_EQ(Manager()->CurrentSong.ID, 0);
  EXPECT_TRUE(Sent(TrackingEventName::SONG_START).empty());
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(QVPlayerPrefsDefine::LAST_SONG_ID));

  // The same song twice, to tell what counts plays from what counts different songs.
  Manager()->PlaySong(100023, "home");
  Manager()->PlaySong(100023, "replay");
  EXPECT_EQ(Manager()->CurrentSong.Name, "Neon Drive");
  EXPECT_EQ(QVSceneManager::Instance()->NewTargetScene, 2);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::LAST_SONG_ID), 100023);
  // Sent returns the first parameter, here the song name in lower case with an underscore. The
  // replay is not a second song, so this event appears once and the one for order 2 not at all.
  EXPECT_EQ(Sent("y_play_song_with_order_1"), std::vector<std::string>{"neon_drive"});
  EXPECT_TRUE(Sent("y_play_song_with_order_2").empty());
  std::vector<AnalyticsEvent> starts;
  for (const auto& e : TrackingManager::Instance()->SentEvents()) {
    if (e.name == TrackingEventName::SONG_START) starts.push_back(e);
  }
  ASSERT_EQ(starts.size(), 2u);
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  // Compares names, values and their order. This is the replay: only the play type tells that,
  // since song_order stays at 1 for a song already counted.
  EXPECT_EQ(starts[1].parameters, (Parameters{{"song_name", "neon_drive"},
                                              {"song_unlock_type", "Coin"},
                                              {"song_play_type", "replay"},
                                              {"song_order", "1"},
                                              {"connection", "offline"},
                                              {"accumulated_count", "1"}}));
}

TEST_F(GameManagerTest, RemoteValuesReachTheirServices) {
  Manager()->Initialize();
  Remote([](RemoteConfigDataModel& r) {
    // The addresses arrive as JSON text inside a single remote value; the manager reports the
    // first and the storage controller receives the whole list in order.
    r.URLStorages = R"({"ListString":["http://a.example","http://b.example"]})";
    r.FirstSongThemeID = 3;
    r.ABSegment = "segment-b";
  });
  EXPECT_EQ(Manager()->UrlStorage(), "http://a.example");
  auto* controller =
      dynamic_cast<AmazonStorageController*>(StorageManager::Instance()->StorageController());
  // The cast gives null when another kind of controller is installed, and the lines below would
  // then dereference it.
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->Urls(), (std::vector<std::string>{"http://a.example", "http://b.example"}));
  // The theme is written into the catalog entry of the first song, 100022, and not merely kept in
  // the remote values.
  EXPECT_EQ(Manager()->GetSongData(100022)->ThemesID, 3);
  EXPECT_EQ(AdsManager::Instance()->RemoteConfig().ABSegment, "segment-b");

  Remote([](RemoteConfigDataModel& r) { r.URLStorages = R"({"ListString":[]})"; });
  EXPECT_EQ(Manager()->UrlStorage(), "http://a.example") << "an empty list keeps the addresses";
  EXPECT_EQ(controller->Urls().size(), 2u);
}

TEST_F(GameManagerTest, VibrationPulsesWithTheRemoteLengthAndStrengthWhileOn) {
  std::vector<Engine::HapticPulse> pulses;
  // The recorder holds a reference to pulses, so the previous device must be put back before this
  // test returns. Keep to EXPECT in between: a failed ASSERT would leave early and skip that.
  auto previous =
      Engine::Haptics::SetDevice([&](const Engine::HapticPulse& p) { pulses.push_back(p); });
  Manager()->Initialize();
  Remote([](RemoteConfigDataModel& r) {
    r.CustomDuration = 45;
    r.CustomAmplitude = 300;
  });
  Manager()->OnTriggerVibration();
  // Returns the new state, so false means that vibration is now off and the next trigger must stay
  // silent.
  EXPECT_FALSE(Manager()->ChangeViabrtionSetting());
  Manager()->OnTriggerVibration();
  // The default passed is 1, so a 0 can only come from a value that was really stored.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::VIBRATION_STATUS, 1), 0);
  Manager()->GetCurrentVibrationSetting();
  EXPECT_FALSE(Manager()->IsVibration());
  Engine::Haptics::SetDevice(previous);
  // One pulse for two triggers, as the second came while vibration was off. The length 45 passes
  // unchanged and the strength 300 is capped at 255.
  EXPECT_EQ(pulses, (std::vector<Engine::HapticPulse>{{45, 255}}));
}

TEST_F(GameManagerTest, BackKeyRunsTheLatestActionAndSceneLoadsEmptyTheStack) {
  Manager()->Initialize();
  std::vector<std::string> ran;
  // Only the addresses matter: each serves as the tag by which an action can be removed later, and
  // the values are not used.
  int tagA = 0, tagB = 0, tagC = 0;
  Manager()->AddButtonBackAction([&] { ran.push_back("A"); }, &tagA);
  Manager()->AddButtonBackAction([&] { ran.push_back("B"); }, &tagB);
  Manager()->AddButtonBackAction([&] { ran.push_back("C"); }, &tagC);
  // Taken from the middle of the stack, which leaves A and C in their order.
  Manager()->RemoveButtonBackAction(&tagB);
  auto& input = Engine::InputSystem::Install(*runtime);
  // One press runs one action, the latest, which is C. The key is released before the direct
  // calls, the first of which runs A and the second finds the stack empty and does nothing.
  input.KeyDown(Engine::KeyCode::Escape);
  Step();
  input.KeyUp(Engine::KeyCode::Escape);
  Step();
  Manager()->ExcuteButtonBackAction();
  Manager()->ExcuteButtonBackAction();
  EXPECT_EQ(ran, (std::vector<std::string>{"C", "A"}));

  // Added without a tag, so RemoveButtonBackAction has no address to find it by; the scene load
  // has to clear it.
  Manager()->AddButtonBackAction([&] { ran.push_back("D"); });
  runtime->Scenes().Register(9, "Empty", [](Engine::Scene&) {});
  runtime->Scenes().LoadScene(9);
  // The count is read after a frame has been stepped, which gives the requested load the chance to
  // take place.
  Step();
  EXPECT_EQ(Manager()->CountButtonBackAction(), 0u);
}

}  // namespace
