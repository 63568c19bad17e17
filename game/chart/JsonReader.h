#pragma once
// Reads the chart of the chosen song when a main game starts ("DataLoading"). An accepted chart
// becomes Data and moves the play state to ReadyStart; a refused one leaves the state at None
// and keeps the reason for the loading flow to show.

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "game/chart/ChartParser.h"
#include "game/chart/TypeOfData.h"

namespace Quorvel::Tarvona {

class JsonReader : public Engine::Component {
 public:
  static constexpr const char* DEBUG_MUSIC_FOLDER = "Music/Test";

  TypeOfData::SongDataModel Data;

  void OnEnable() override;
  void OnDisable() override;
  void LoadFile(const std::any& sender);
  bool CheckIsFileOrigin() const;

  // After a read: whether the chart was accepted, and the reason when it was not.
  bool IsChartAccepted() const { return m_accepted; }
  const std::string& RefusalReason() const { return m_refusal; }

 private:
  std::string ChartText() const;

  bool m_accepted = false;
  std::string m_refusal;
};

}  // namespace Quorvel::Tarvona
