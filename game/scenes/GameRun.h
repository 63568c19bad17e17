#pragma once
// Plays one song headless from start to end with the scripted player, on the loopback audio
// device at a fixed frame time, and reports how the game ended. Used by
// `tarvona --headless --autoplay --song ID` (or `--song-file PATH/STEM`) and by the whole-song
// tests. A song brought as a file is first copied into the data folder's music folder, so it
// loads as a downloaded song would.
//
// The result line is "result state=GameEnded score=S notes=H/N combo=C stars=K coins=M", or with
// a failure "result state=GameOver reason=R score=S notes=H/N combo=C stars=K coins=M", where M
// is what the results screen paid (absent for a game stopped before it ended); a song that
// cannot be found or loaded gives "result state=LoadSongFailed", a chart the reader refuses
// "result state=ChartRefused" (the reason is in the report's error). The sync line is
// "sync offset_ms=O drift_ms=D" (see SongSyncMeter). The same seed of the process-wide
// generator gives the same lines.
//
// Screenshots are taken in software at the requested size; their seconds count from the start
// of the main-game scene, and a moment after the game has ended shows the results screen. Only
// the frames a screenshot needs are rendered.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "game/gameplay/ScriptedPlayer.h"

namespace Quorvel::Tarvona {

struct GameRunOptions {
  int songId = 0;        // a song of the catalog, when songFile is empty
  std::string songFile;  // PATH/STEM: STEM.json and STEM.ogg in PATH
  float frameTime = 1.0f / 60.0f;
  ScriptedPlayer::Mode player = ScriptedPlayer::Mode::Hit;
  // A game still running this long after the song's end is stopped.
  float overtimeSeconds = 60;
  // When set, the only storage server of the run (the catalog may grow from it first).
  std::string storageUrl;
  // Reports 0..1 while the song's audio downloads.
  std::function<void(float)> downloadProgress;
  std::vector<Engine::ScreenshotRequest> screenshots;
  int width = 720;
  int height = 1280;
};

struct GameRunReport {
  // GameEnded, GameOver, the state a game stopped for overtime was in, or why none was played:
  // LoadSongFailed, ChartRefused, NotPlayed.
  std::string state;
  bool played = false;
  std::string reason;  // of a failure
  std::string error;   // why the song could not be loaded
  int score = 0;
  int notesHit = 0;
  int notesTotal = 0;  // the notes the chart puts on the road that can be hit
  int combo = 0;       // the longest run of perfect hits
  int stars = 0;
  int coinsCollected = 0;    // picked up in play
  std::optional<int> coins;  // paid by the results screen
  bool synced = false;  // the song played long enough to measure
  float offsetMs = 0;
  float driftMs = 0;
  int frames = 0;
  int screenshotsFailed = 0;  // requested but not written (or the renderer could not be made)
};

// Needs no runtime: it makes the audio system and the runtime for the run and tears them down.
GameRunReport RunGame(const GameRunOptions& options);

// The result line, then the sync line when the song was measured.
std::vector<std::string> FormatGameRun(const GameRunReport& report);

}  // namespace Quorvel::Tarvona
