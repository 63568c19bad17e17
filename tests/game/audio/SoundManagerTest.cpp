/*
 * Tests song loading, playback position, effect paths and the sound setting of the SoundManager
 * singleton. Songs come from the fixture's files, and the recorded bus events show how far a load
 * got. For files that are present, the whole load finishes inside LoadSong, so the results are
 * read straight after it. The manager and the game settings outlive a single test, so tests that
 * change shared values set them back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/EventSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/audio/SoundManager.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "tests/game/audio/SongFixture.h"

namespace Quorvel {
namespace {

using SongFixture::SongTest;
using Ids = std::vector<QVEventID>;

TEST_F(SongTest, BuiltInSongLoadsWithItsChart) {
  SoundManager* sound = SoundManager::Instance();
  sound->LoadSong(BuiltInSong(7, "tone"), nullptr);
  EXPECT_EQ(events, (Ids{QVEventID::LoadSongMP3Success, QVEventID::LoadSongSuccess}));
  EXPECT_EQ(sound->SongDataString, kChart);
  EXPECT_NEAR(sound->SoundLength, 1.0f, 0.01f);
  EXPECT_EQ(sound->CurrentSongLoaded(), 7);
  // Loading only prepares the song; it does not start until PlaySong is called.
  EXPECT_FALSE(sound->IsSongPlaying());
}

TEST_F(SongTest, LoadingTheOpenSongAgainRewindsItAndCompletes) {
  SoundManager* sound = SoundManager::Instance();
  const SongDataModel song = BuiltInSong(7, "tone");
  sound->LoadSong(song, nullptr);
  sound->PlaySong(0);
  // Thirty steps of 1/60 s play about half of the one-second song. The check that follows makes
  // sure there is progress to rewind.
  for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);
  ASSERT_GT(sound->GetCurrentSongTime(), 0.4f);
  // Drops the events of the first load, so that the list shows what the second one sends by
  // itself.
  events.clear();
  sound->LoadSong(song, nullptr);
  EXPECT_EQ(events, (Ids{QVEventID::LoadSongMP3Success, QVEventID::LoadSongSuccess}));
  EXPECT_EQ(sound->GetCurrentSongTime(), 0);
  EXPECT_FALSE(sound->IsSongPlaying());
}

TEST_F(SongTest, SongInTheDataFolderLoadsFromItsFiles) {
  SoundManager* sound = SoundManager::Instance();
  sound->LoadSong(StoredSong(9, "stored"), nullptr);
  EXPECT_EQ(events, (Ids{QVEventID::LoadSongMP3Success, QVEventID::LoadSongSuccess}));
  EXPECT_EQ(sound->SongDataString, kChart);
  EXPECT_NEAR(sound->SoundLength, 1.0f, 0.01f);
}

TEST_F(SongTest, BuiltInSongWithoutItsAudioFallsBackToTheDataFolder) {
  SongDataModel song = StoredSong(9, "stored");
  // The model now claims to be built in, but its files exist only in the data folder, so the load
  // has to go on from the resources to the folder.
  song.IsLocal = true;
  SoundManager::Instance()->LoadSong(song, nullptr);
  EXPECT_EQ(events, (Ids{QVEventID::LoadSongMP3Success, QVEventID::LoadSongSuccess}));
}

// Without a storage address the download fails at once, as one that cannot reach a server does.
TEST_F(SongTest, SongFoundNowhereFailsToLoad) {
  SoundManager* sound = SoundManager::Instance();
  sound->LoadSong({.ID = 11, .SongNameDownload = "missing"}, nullptr);
  EXPECT_EQ(events.front(), QVEventID::LoadSongDownloadStart);
  // Only the first event, the presence of a failure and the absence of a success are fixed. What
  // else is sent in between is left open.
  EXPECT_NE(std::find(events.begin(), events.end(), QVEventID::LoadSongFailed), events.end());
  EXPECT_EQ(std::find(events.begin(), events.end(), QVEventID::LoadSongSuccess), events.end());
  EXPECT_FALSE(sound->IsDownloadSong(11));
}

TEST_F(SongTest, StemThatLeavesTheMusicFolderIsRefused) {
  SoundManager::Instance()->LoadSong({.ID = 12, .SongNameDownload = "../stored"}, nullptr);
  // The failure is the very first event, with no LoadSongDownloadStart before it, so the stem is
  // turned down before a download begins.
  EXPECT_EQ(events.front(), QVEventID::LoadSongFailed);
  EXPECT_EQ(std::find(events.begin(), events.end(), QVEventID::LoadSongSuccess), events.end());
}

TEST_F(SongTest, SongPositionsAddTheLatencyAndStartNoEarlierThanTheSong) {
  SoundManager* sound = SoundManager::Instance();
  sound->LoadSong(BuiltInSong(7, "tone"), nullptr);
  GameManager::Instance()->RemoteConfigData().MusicTimeLatency = 0.05f;
  sound->PlaySong(0);
  // The latency is added to the requested position: 0 + 0.05 = 0.05.
  EXPECT_FLOAT_EQ(sound->GetCurrentSongTime(), 0.05f);
  EXPECT_TRUE(sound->IsSongPlaying());
  // Here -0.2 + 0.05 = -0.15 lies before the start of the song, so the position is held at 0.
  sound->ResumeSong(-0.2f);
  EXPECT_EQ(sound->GetCurrentSongTime(), 0);
  // The latency lives in a singleton and would shift the positions in later tests.
  GameManager::Instance()->RemoteConfigData().MusicTimeLatency = 0;
  sound->StopAllSound();
  EXPECT_FALSE(sound->IsSongPlaying());
}

TEST_F(SongTest, EffectPathsFollowTheGunSoundSet) {
  struct Case {
    int set;
    SoundType type;
    const char* path;
  };
  // The set number does not map evenly onto the version suffix: set 1 uses _Ver2 for the machine
  // gun, while set 4 uses _Ver5 for the first gun. NONE falls back to the first short shot of its
  // set.
  const Case cases[] = {
      {0, SoundType::SOUND_GUN_1, "event:/SFX/Short1"},
      {1, SoundType::SOUND_GUN_Machine, "event:/SFX/GunMachine_Ver2"},
      {3, SoundType::SOUND_GUN_Change, "event:/SFX/ChangeGun_Ver2"},
      {4, SoundType::SOUND_GUN_1, "event:/SFX/Short1_Ver5"},
      {6, SoundType::SOUND_GUN_2, "event:/SFX/Short2_Ver2"},
      {2, SoundType::NONE, "event:/SFX/Short1_Ver3"},
  };
  SoundManager* sound = SoundManager::Instance();
  for (const Case& c : cases) {
    SoundManager::CurrentSoundIndex = c.set;
    // Runs after each change of index and before the path is asked for, so the manager works with
    // the new set.
    sound->SetupMainGameSound(nullptr);
    EXPECT_EQ(sound->ParseSoundTypeToPath(c.type), c.path) << "set " << c.set;
  }
  // The index is static, so it goes back to 0 for the tests that expect the first set.
  SoundManager::CurrentSoundIndex = 0;
  EXPECT_EQ(sound->Play(SoundType::SOUND_GUN_1), -1);  // no effect player in this scene
}

TEST_F(SongTest, SoundSettingSilencesOnlyUnforcedOneShots) {
  SoundManager* sound = SoundManager::Instance();
  sound->Initialize();
  ASSERT_TRUE(sound->IsSoundOn());
  EXPECT_FALSE(sound->ChangeSoundSetting());
  // The fallback is 1, so a setting that was never stored would fail this check.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::SOUND_STATUS, 1), 0);
  sound->PlayButtonSound();
  EXPECT_EQ(audio.Events().SoundingOneShots(), 0u);
  // The second argument forces the sound, so it plays although the setting is off and the button
  // sound before it stayed silent.
  sound->PlaySound(SoundManager::MISS_SHOT, true);
  EXPECT_EQ(audio.Events().SoundingOneShots(), 1u);
  // Switches the sound on again, since the setting is stored and would reach later tests.
  EXPECT_TRUE(sound->ChangeSoundSetting());
}

}  // namespace
}  // namespace Quorvel
