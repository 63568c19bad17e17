#pragma once
// The one audio service of the game (a persistent singleton). It owns:
//  - the song: audio opened from a built-in resource, a file in the data folder or a download,
//    with the chart text loaded beside it; its position is the song clock that play starts,
//    resumes, re-pitches and reads. The road clock is the master: the song is started from it
//    at fixed moments and otherwise runs on the audio system's own clock.
//  - the main game's effect sounds, played through the scene's emitter pool by gun sound set;
//  - one-shot and cached event sounds by path, governed by the sound setting unless forced.
// Loading reports on the event bus: LoadSongDownloadStart, LoadSongMP3Success, then
// LoadSongSuccess once audio and chart are both ready, or LoadSongFailed. Without an audio
// system everything runs and nothing sounds. Main thread only.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/EventInstance.h"
#include "engine/core/Object.h"
#include "game/chart/TypeOfData.h"
#include "game/core/SingletonMono.h"
#include "game/profile/SongDataModel.h"

namespace Quorvel::Engine {
class ChannelGroup;
}

namespace Quorvel {

class FMODHelper;
class SoundIngameController;

class SoundManager : public SingletonMono<SoundManager> {
 public:
  using ProgressAction = std::function<void(float)>;
  using SoundPathSet = std::array<const char*, 8>;  // entry t - 1 for SoundType t

  static constexpr const char* SONG_EXTENSION = ".ogg";
  static constexpr const char* SONG_DATA_EXTENSION = ".json";
  static constexpr const char* BUTTON_SOUND = "event:/Master/button_sound";
  static constexpr const char* COIN = "event:/SFX/GunHitCoin";
  static constexpr const char* MISS_SHOT = "event:/SFX/miss_shot";
  static constexpr const char* STAR_TAKE = "event:/Master/star_taked";
  // The seven gun sound sets, SOUND_GUN_PATH first.
  static const std::array<SoundPathSet, 7>& SoundPathSets();

  static inline std::string SONG_MP3_PATH;  // the data folder's music folder
  static inline int CurrentSoundIndex = 0;  // the gun sound set in use

  std::string SongDataString;  // chart text of the song being loaded
  float CurrentDownloadProcess = 0;
  float SoundLength = 0;  // seconds of the last song loaded for play

  SoundManager();
  ~SoundManager() override;

  void Initialize();
  // Opens the song's audio (rewound to 0 when it was open already) and reads its chart text.
  void LoadSong(const SongDataModel& songData, ProgressAction onDownloadProgress);
  // Song preview: a preview of the open, playing song restarts (forcePlay) or stops it.
  void LoadSongListening(const SongDataModel& songData, ProgressAction onDownloadProgress,
                         bool forcePlay);
  void PlaySongListen();
  bool IsPlayingSong(int songID) const;
  bool IsDownloadSong(int songID) const;

  // Seconds of song time; MusicTimeLatency is added, a negative position starts at 0.
  void PlaySong(float time);
  void ResumeSong(float time);
  void StopSong();
  void SetPauseSong(bool isPause);
  void ChangeSpeed(float pitch);
  float GetCurrentSongTime() const;
  int CurrentSongLoaded() const { return m_currentSongLoaded; }
  bool IsSongPlaying() const;
  // nullptr without an audio system.
  Engine::ChannelGroup* GetChannelGroup() const;
  // Pauses the song and stops every held-note gun sound.
  void StopAllSound();

  // The main-game scene's effect player; must come before Play and Stop.
  void SetupMainGameSound(SoundIngameController* controller);
  int Play(SoundType soundType);
  bool Stop(SoundType soundType, int id, bool stopAll);
  std::string ParseSoundTypeToPath(SoundType soundType) const;

  void PlaySound(const std::string& path, bool forceSound);
  void PlaySoundInstance(const std::string& path, bool forceSound);
  void StopSound(const std::string& path);
  void PlayButtonSound() { PlaySound(BUTTON_SOUND, false); }

  bool IsSoundOn() const { return m_isSoundOn; }
  bool ChangeSoundSetting();

 private:
  void LoadSongMp3(const SongDataModel& songData, ProgressAction onDownloadProgress, bool reset);
  bool OpenBuiltInAudio(const SongDataModel& songData);
  void DownloadSongMp3(const SongDataModel& songData, ProgressAction onDownloadProgress);
  void LoadSongData(const SongDataModel& songData);
  bool ReadStoredChart(const std::string& fileName);
  void CheckLoadSuccess();
  void StartSongAt(float time);

  bool m_isSoundOn = true;
  std::map<std::string, Engine::EventInstance, std::less<>> m_dicEventInstance;
  bool m_isInit = false;
  bool m_isLoadSongDataSuccess = false;
  bool m_isLoadSongMp3Success = false;
  int m_currentSongLoaded = -1;
  std::vector<int> m_listSongDownloading;
  std::unique_ptr<FMODHelper> m_fmodHelper;
  Engine::Ref<SoundIngameController> m_soundIngameController;
  const SoundPathSet* m_SOUND_PATH_ARRAY = nullptr;
};

}  // namespace Quorvel
