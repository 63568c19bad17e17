/*
 * Feeds a chart text to the main-game scene, steps it for a fixed number of frames and records
 * what came of it. The text must be set before the scene loads.
 */
#include "game/scenes/ChartStartRun.h"

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "game/audio/SoundManager.h"
#include "game/chart/JsonReader.h"
#include "game/core/MainGameController.h"
#include "game/core/MainGameState.h"
#include "game/frontend/SceneID.h"
#include "game/scenes/GameScenes.h"

namespace Quorvel::Tarvona {

ChartStartReport RunChartStart(const std::string& chartText, int frames, float frameTime) {
  ChartStartReport report;
  Engine::Runtime runtime;
  RegisterGameScenes(runtime.Scenes());
  SoundManager::Instance()->SongDataString = chartText;
  runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));

  // Read after loading, so only changes made during the steps are reported, at most one per frame.
  auto last = MainGameState::MainGamePlayState;
  for (int i = 0; i < frames; ++i) {
    runtime.Step(frameTime);
    const auto now = MainGameState::MainGamePlayState;
    if (now != last) {
      report.stateChanges.push_back(std::string(ToString(last)) + " -> " + ToString(now));
      last = now;
    }
  }
  if (auto* reader = Engine::FindObjectOfType<JsonReader>()) {
    report.accepted = reader->IsChartAccepted();
    report.refusal = reader->RefusalReason();
  }
  // The count is static, so a refused chart reports 0 rather than a value left there earlier.
  report.events = report.accepted ? MainGameController::SongNoteCount : 0;
  return report;
}

}  // namespace Quorvel::Tarvona
