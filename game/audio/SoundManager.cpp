/*
 * Loads a song in two parts, audio and chart, then drives its playback; it also plays effects.
 * Each part is sought in the built-in resources for a local song, then in the data folder, and
 * last by download, after which the same load method runs again and finds the file. Each part sets
 * its own flag, and CheckLoadSuccess announces the song once both are set. Gun effects go through
 * the SoundIngameController, other effects straight to the event system by path.
 */
#include "game/audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SaveSerializer.h"
#include "game/audio/FMODHelper.h"
#include "game/audio/SoundIngameController.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/profile/GameDataFilePath.h"
#include "game/profile/GameManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/profile/StorageManager.h"

namespace Quorvel {

namespace {

std::string MusicResource(const std::string& stem) {
  return std::string(GameDataFilePath::MUSIC_PATH) + "/" + stem;
}

// Binary mode keeps the bytes as stored, without line-end translation. An empty file gives an
// empty string; nullopt means it could not be opened.
std::optional<std::string> ReadPlainText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

const std::array<SoundManager::SoundPathSet, 7>& SoundManager::SoundPathSets() {
  // Built once on the first call and kept for the whole run, so the pointer that
  // SetupMainGameSound takes into it stays valid.
  static const auto sets = [] {
    const SoundPathSet first{"event:/SFX/Short1",         "event:/SFX/Short2",
                             "event:/SFX/GunCannon",      "event:/SFX/GunMachine",
                             "event:/SFX/ChangeGun_Ver2", "event:/SFX/GunReload",
                             "event:/SFX/GunHitCoin",     "event:/SFX/SoundFireWork"};
    const SoundPathSet second{"event:/SFX/Short1_Ver2",    "event:/SFX/Short2_Ver2",
                              "event:/SFX/GunCannon_Ver2", "event:/SFX/GunMachine_Ver2",
                              "event:/SFX/ChangeGun_Ver2", "event:/SFX/GunReload",
                              "event:/SFX/GunHitCoin",     "event:/SFX/SoundFireWork"};
    std::array<SoundPathSet, 7> all{first, second, second, second, second, second, second};
    const char* shortFirst[] = {"event:/SFX/Short1_Ver3", "event:/SFX/Short1_Ver4",
                                "event:/SFX/Short1_Ver5", "event:/SFX/Short1_Ver6",
                                "event:/SFX/Short1_Ver7"};
    // Sets 2 to 6 differ from set 1 only in entry 0: i = 0 gives set 2 Short1_Ver3, and i = 4
    // gives set 6 Short1_Ver7.
    for (std::size_t i = 0; i < 5; ++i) all[i + 2][0] = shortFirst[i];
    return all;
  }();
  return sets;
}

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

// Works once, however often it is called. The loading and starting methods call it themselves; the
// other playback methods test for a missing helper instead. A sound setting that was never stored
// counts as on.
void SoundManager::Initialize() {
  if (m_isInit) return;
  m_isInit = true;
  m_fmodHelper = std::make_unique<FMODHelper>();
  SONG_MP3_PATH = (Engine::DataFolder::Path() / GameDataFilePath::MUSIC_PATH).string();
  m_isSoundOn = Engine::PlayerPrefs::GetInt(QVPlayerPrefsDefine::SOUND_STATUS, 1) == 1;
}

void SoundManager::LoadSong(const SongDataModel& songData, ProgressAction onDownloadProgress) {
  Initialize();
  // Both flags are cleared first, because the audio may load at once inside LoadSongMp3, and a
  // chart flag left from an earlier song would then announce success too soon.
  m_isLoadSongDataSuccess = false;
  m_isLoadSongMp3Success = false;
  LoadSongMp3(songData, std::move(onDownloadProgress), true);
  LoadSongData(songData);
}

void SoundManager::LoadSongMp3(const SongDataModel& songData, ProgressAction onDownloadProgress,
                               bool reset) {
  Initialize();
  // A song that is already loaded is not opened again; reset decides whether it is also taken back
  // to its start.
  if (songData.ID == m_currentSongLoaded) {
    m_isLoadSongMp3Success = true;
    if (reset) StopSong();
  } else {
    // Stays -1 until the new audio is open, so a failed or pending load is not taken for the
    // earlier song.
    m_currentSongLoaded = -1;
    if (!OpenBuiltInAudio(songData)) {
      const auto name = StorageManager::MusicFileName(songData.SongNameDownload, SONG_EXTENSION);
      // A song without a usable file name gets an empty path and so ends in the same failure event
      // as a refused path.
      const auto file = name ? Engine::DataFolder::File(*name) : std::filesystem::path();
      if (file.empty()) {
        PostEvent(QVEventID::LoadSongFailed);
        return;
      }
      std::error_code ec;
      std::filesystem::create_directories(file.parent_path(), ec);
      if (!std::filesystem::exists(file)) {
        // Leaves without setting the flag: the success callback of the download calls this method
        // again, and by then the file is there.
        DownloadSongMp3(songData, std::move(onDownloadProgress));
        return;
      }
      if (!m_fmodHelper->LoadSound(file, true)) {
        PostEvent(QVEventID::LoadSongFailed);
        return;
      }
    }
    m_isLoadSongMp3Success = true;
    m_currentSongLoaded = songData.ID;
  }
  PostEvent(QVEventID::LoadSongMP3Success);
  CheckLoadSuccess();
}

// False for a song that is not local, a missing resource or bytes that do not open; the caller
// then goes on to the data folder.
bool SoundManager::OpenBuiltInAudio(const SongDataModel& songData) {
  if (!songData.IsLocal) return false;
  const auto bytes =
      Engine::Resources::LoadBytes(MusicResource(songData.SongNameDownload), {SONG_EXTENSION});
  return bytes && m_fmodHelper->LoadSound(*bytes);
}

void SoundManager::DownloadSongMp3(const SongDataModel& songData,
                                   ProgressAction onDownloadProgress) {
  const int id = songData.ID;
  // A second request while the first is running is dropped, along with its progress callback.
  if (IsDownloadSong(id)) return;
  m_listSongDownloading.push_back(id);
  PostEvent(QVEventID::LoadSongDownloadStart);
  if (!onDownloadProgress) {
    CurrentDownloadProcess = 0;
    // The callbacks hold a Ref because a download may end after this object is gone; they then do
    // nothing.
    onDownloadProgress = [self = Engine::Ref<SoundManager>(this)](float share) {
      if (self) self->CurrentDownloadProcess = share;
    };
  }
  // Shared by both outcomes. The id leaves the list first, so a new attempt is not turned away by
  // IsDownloadSong; false means the manager is gone and no event should follow.
  auto finished = [self = Engine::Ref<SoundManager>(this), id] {
    if (!self) return false;
    std::erase(self->m_listSongDownloading, id);
    return true;
  };
  // The name is used without a test because LoadSongMp3 has already turned away songs that have
  // none.
  StorageManager::Instance()->DownloadFile(
      *StorageManager::MusicFileName(songData.SongNameDownload, SONG_EXTENSION), false,
      [self = Engine::Ref<SoundManager>(this), finished, songData] {
        if (finished()) self->LoadSongMp3(songData, nullptr, false);
      },
      [finished] {
        if (finished()) PostEvent(QVEventID::LoadSongFailed);
      },
      std::move(onDownloadProgress), true);
}

void SoundManager::LoadSongData(const SongDataModel& songData) {
  const auto name = StorageManager::MusicFileName(songData.SongNameDownload, SONG_DATA_EXTENSION);
  if (!name) {
    PostEvent(QVEventID::LoadSongFailed);
    return;
  }
  std::optional<std::string> text;
  if (songData.IsLocal)
    text = Engine::Resources::LoadText(MusicResource(songData.SongNameDownload));
  // Built-in text wins, and ReadStoredChart is then not run at all. It fills SongDataString
  // itself, so only the built-in text is moved in below.
  if (text || ReadStoredChart(*name)) {
    if (text) SongDataString = std::move(*text);
    m_isLoadSongDataSuccess = true;
    CheckLoadSuccess();
    return;
  }
  StorageManager::Instance()->DownloadFile(
      *name, false,
      [self = Engine::Ref<SoundManager>(this), songData] {
        if (self) self->LoadSongData(songData);
      },
      [] { PostEvent(QVEventID::LoadSongFailed); }, nullptr, false);
}

// SongDataString is written only on the way to returning true, so a failed read leaves the earlier
// chart in place.
bool SoundManager::ReadStoredChart(const std::string& fileName) {
  const auto file = Engine::DataFolder::File(fileName);
  if (file.empty() || !std::filesystem::exists(file)) return false;
  // Charts the game stored itself are encrypted; downloaded ones are plain text.
  auto stored = Engine::SaveSerializer::Load(fileName, Engine::SaveSettings::Encrypted());
  if (stored.ok()) {
    SongDataString = std::move(stored.text);
    return true;
  }
  auto plain = ReadPlainText(file);
  if (!plain) return false;
  SongDataString = std::move(*plain);
  return true;
}

void SoundManager::CheckLoadSuccess() {
  // Both loads call this, in whichever order they finish: the first returns here and the second
  // goes on. An audio-only load also stops here, which leaves its flag set for the listening
  // methods to test.
  if (!m_isLoadSongDataSuccess || !m_isLoadSongMp3Success) return;
  m_isLoadSongDataSuccess = false;
  m_isLoadSongMp3Success = false;
  // From milliseconds to seconds: 185500 becomes 185.5.
  SoundLength = static_cast<float>(m_fmodHelper->SoundLength) / 1000.0f;
  PostEvent(QVEventID::LoadSongSuccess);
}

// For the song now playing this is a switch: forcePlay starts it again from 0, otherwise it stops.
// Any other song, or a stopped one, goes through LoadSongMp3, which opens audio paused, and
// PlaySongListen starts it.
void SoundManager::LoadSongListening(const SongDataModel& songData,
                                     ProgressAction onDownloadProgress, bool forcePlay) {
  Initialize();
  if (songData.ID == m_currentSongLoaded && m_fmodHelper->IsPlaying && m_isLoadSongMp3Success) {
    if (forcePlay) {
      PlaySong(0);
    } else {
      StopSong();
    }
    PostEvent(QVEventID::LoadSongMP3Success);
    return;
  }
  LoadSongMp3(songData, std::move(onDownloadProgress), false);
}

void SoundManager::PlaySongListen() {
  if (m_fmodHelper && !m_fmodHelper->IsPlaying && m_isLoadSongMp3Success) PlaySong(0);
}

bool SoundManager::IsPlayingSong(int songID) const {
  return m_fmodHelper && songID == m_currentSongLoaded && m_fmodHelper->IsPlaying &&
         m_isLoadSongMp3Success;
}

bool SoundManager::IsDownloadSong(int songID) const {
  return std::find(m_listSongDownloading.begin(), m_listSongDownloading.end(), songID) !=
         m_listSongDownloading.end();
}

void SoundManager::StartSongAt(float time) {
  Initialize();
  const float latency = GameManager::Instance()->RemoteConfigData().MusicTimeLatency;
  // The latency is in seconds and is added before the conversion: time 1.5 with latency 0.25 gives
  // 1750 ms, while time 0 with latency -0.25 gives -250 and starts at 0. The test below is needed
  // because casting a negative double to unsigned is undefined.
  const double ms = (static_cast<double>(time) + latency) * 1000.0;
  // Truncated toward zero; a position before the song's start is its start.
  const unsigned position = ms > 0 ? static_cast<unsigned>(ms) : 0u;
  m_fmodHelper->Resume(position);
}

void SoundManager::PlaySong(float time) { StartSongAt(time); }

void SoundManager::ResumeSong(float time) { StartSongAt(time); }

void SoundManager::StopSong() {
  if (m_fmodHelper) m_fmodHelper->Stop();
}

void SoundManager::SetPauseSong(bool isPause) {
  if (m_fmodHelper) m_fmodHelper->SetPaused(isPause);
}

void SoundManager::ChangeSpeed(float pitch) {
  if (m_fmodHelper) m_fmodHelper->ChangeSpeed(pitch);
}

float SoundManager::GetCurrentSongTime() const {
  return m_fmodHelper ? m_fmodHelper->CurrentSongPosition() / 1000.0f : 0.0f;
}

bool SoundManager::IsSongPlaying() const { return m_fmodHelper && m_fmodHelper->IsPlaying; }

Engine::ChannelGroup* SoundManager::GetChannelGroup() const {
  return m_fmodHelper ? m_fmodHelper->channelGroup() : nullptr;
}

// The song is paused and so keeps its position, unlike with StopSong. The id 0 has no effect
// because stopAll is set.
void SoundManager::StopAllSound() {
  SetPauseSong(true);
  Stop(SoundType::SOUND_GUN_Machine, 0, true);
}

// An index outside 0 to 6 falls back to set 0. The set is picked here, so moving CurrentSoundIndex
// to another set takes effect at the next call.
void SoundManager::SetupMainGameSound(SoundIngameController* controller) {
  m_soundIngameController = controller;
  const int index = CurrentSoundIndex;
  m_SOUND_PATH_ARRAY =
      &SoundPathSets()[index >= 0 && index < 7 ? static_cast<std::size_t>(index) : 0];
}

std::string SoundManager::ParseSoundTypeToPath(SoundType soundType) const {
  const SoundPathSet& set = m_SOUND_PATH_ARRAY ? *m_SOUND_PATH_ARRAY : SoundPathSets()[0];
  // SoundType values count from 1 and entries from 0: value 3 reads entry 2, which is GunCannon in
  // set 0. A value outside the set answers entry 0.
  const int entry = static_cast<int>(soundType) - 1;
  if (CurrentSoundIndex < 0 || entry < 0 || entry >= static_cast<int>(set.size())) return set[0];
  return set[static_cast<std::size_t>(entry)];
}

// Answers -1 without a live controller, the same as when no emitter can play the path.
int SoundManager::Play(SoundType soundType) {
  SoundIngameController* controller = m_soundIngameController.Get();
  return controller ? controller->PlaySound(ParseSoundTypeToPath(soundType)) : -1;
}

bool SoundManager::Stop(SoundType soundType, int id, bool stopAll) {
  SoundIngameController* controller = m_soundIngameController.Get();
  return controller && controller->StopSound(ParseSoundTypeToPath(soundType), id, stopAll);
}

void SoundManager::PlaySound(const std::string& path, bool forceSound) {
  // forceSound overrides the player's setting, but not a missing audio system.
  if (!(m_isSoundOn || forceSound) || !Engine::AudioSystem::Exists()) return;
  Engine::AudioSystem::Current().Events().PlayOneShot(path);
}

void SoundManager::PlaySoundInstance(const std::string& path, bool forceSound) {
  if (!(m_isSoundOn || forceSound) || !Engine::AudioSystem::Exists()) return;
  // One instance is kept for each path, so a repeated call starts the same one again and StopSound
  // can find it. PlaySound keeps nothing to stop later.
  auto found = m_dicEventInstance.find(path);
  if (found == m_dicEventInstance.end()) {
    found = m_dicEventInstance
                .emplace(path, Engine::AudioSystem::Current().Events().CreateInstance(path))
                .first;
  }
  found->second.Start();
}

void SoundManager::StopSound(const std::string& path) {
  auto found = m_dicEventInstance.find(path);
  if (found == m_dicEventInstance.end()) return;
  found->second.Stop();
  // Dropped after stopping, so the next PlaySoundInstance creates a new instance.
  m_dicEventInstance.erase(found);
}

// Stores 1 or 0, the form Initialize reads back. The change affects later calls only; sounds
// already started are not stopped.
bool SoundManager::ChangeSoundSetting() {
  m_isSoundOn = !m_isSoundOn;
  Engine::PlayerPrefs::SetInt(QVPlayerPrefsDefine::SOUND_STATUS, m_isSoundOn ? 1 : 0);
  return m_isSoundOn;
}

}  // namespace Quorvel
