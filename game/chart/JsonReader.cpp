/*
 * Chooses the text of a chart, has it parsed and judged, and stores the outcome for others to
 * query. An accepted chart also publishes its note count and advances the play state. All of this
 * runs inside the post of the loading event, so the poster can ask for the outcome as soon as the
 * post returns.
 */
#include "game/chart/JsonReader.h"

#include <algorithm>

#include "engine/storage/Resources.h"
#include "game/audio/SoundManager.h"
#include "game/core/Common.h"
#include "game/core/EventDispatcherExtension.h"
#include "game/core/EventInGameConfig.h"
#include "game/core/MainGameController.h"
#include "game/core/MainGameState.h"
#include "game/frontend/QVGameConfig.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

void JsonReader::OnEnable() {
  RegisterListener(this, EventInGameConfig::GameDataLoading, &JsonReader::LoadFile);
}

void JsonReader::OnDisable() {
  RemoveListener(this, EventInGameConfig::GameDataLoading, &JsonReader::LoadFile);
}

std::string JsonReader::ChartText() const {
  std::string text = SoundManager::Instance()->SongDataString;
  const QVGameConfig* config = QVGameConfig::Instance();
  if (config->IsDebugMode && config->DebugConfig.IsUserDebugSong) {
    const std::string path =
        std::string(DEBUG_MUSIC_FOLDER) + "/" + GameManager::Instance()->CurrentSong.SongNameDownload;
    // Without a debug text, the one from SoundManager stays.
    if (auto debugText = Engine::Resources::LoadText(path)) text = std::move(*debugText);
  }
  return text;
}

void JsonReader::LoadFile(const std::any&) {
  ChartReadResult result = ReadChart(ChartText());
  m_accepted = result.accepted();
  m_refusal = result.refusal;
  if (!m_accepted) {
    // Drops the previous song's chart, so a refusal leaves no old notes behind.
    Data = {};
    Common::LogErrorFormat("The chart of this song cannot be played: {}", m_refusal);
    return;
  }
  Data = std::move(*result.chart);
  MainGameState::SetGameIsReadyStart();
  MainGameController::SongNoteCount = static_cast<int>(Data.eventList.size());
}

bool JsonReader::CheckIsFileOrigin() const {
  // An empty list counts as unedited, so this is also true after a refusal.
  return std::none_of(Data.eventList.begin(), Data.eventList.end(),
                      [](const auto& e) { return e.IsHandEdited; });
}

}  // namespace Quorvel::Tarvona
