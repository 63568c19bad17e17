/*
 * Runs the game in a window from setup to the saved profile. It installs sound, input and the
 * display on one runtime, registers the scenes, initializes the managers and asks the game manager
 * to play a song. AppDisplay then steps frames until the window closes or the time limit is
 * reached, and the profile is saved after that.
 */
#include "apps/tarvona/WindowedGame.h"

#include "apps/tarvona/AppDisplay.h"
#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/frontend/QVGameConfig.h"
#include "game/frontend/QVSceneManager.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/scenes/GameScenes.h"

namespace Quorvel::Tarvona {

int RunWindowedGame(const WindowedGameOptions& options) {
  auto requests = ParseScreenshotRequests(options.screenshots);
  if (!requests) return 2;
  // Declared before the runtime so that it is destroyed after it: the frame system inside the
  // runtime is built on this object.
  Engine::AudioSystem audio(options.silent ? Engine::AudioOutput::Null
                                           : Engine::AudioOutput::Default);
  Engine::Runtime runtime;
  runtime.AddSystem(Engine::FrameStage::Dispatch,
                    std::make_unique<Engine::AudioFrameSystem>(audio));
  Engine::InputSystem::Install(runtime);
  auto display = AppDisplay::Open(runtime, {.width = options.width,
                                            .height = options.height,
                                            .screenshots = std::move(*requests)});
  if (!display) return 1;
  RegisterGameScenes(runtime.Scenes());
  QVSceneManager::Instance();
  GameManager* manager = GameManager::Instance();
  manager->Initialize();
  ProfileManager::Instance()->Initialize();

  // Zero or a negative id falls back to the configured song, and the check below covers both
  // sources.
  const int songId = options.songId > 0 ? options.songId : QVGameConfig::Instance()->FirstSongID;
  if (!manager->GetSongData(songId)) {
    Engine::Log::Error("There is no song " + std::to_string(songId) + " in the catalog to play");
    return 1;
  }
  manager->PlaySong(songId, "");
  display->Run(0, 0, [&options] {
    return options.quitAfterSeconds > 0 && Engine::Time::time >= options.quitAfterSeconds;
  });
  if (!ProfileManager::Instance()->SaveLocalUserData(true)) {
    // A failed save is only logged; the exit code still depends on the screenshots alone.
    Engine::Log::Error("The profile could not be saved on the way out");
  }
  return display->FailedScreenshots() == 0 ? 0 : 1;
}

}  // namespace Quorvel::Tarvona
