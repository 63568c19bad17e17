#pragma once
// Builds the main-game scene headless, runs its start sequence on a chart text and reports each
// play-state change and the chart's outcome. Used by `tarvona --headless --chart` and by tests.

#include <string>
#include <vector>

namespace Quorvel::Tarvona {

struct ChartStartReport {
  std::vector<std::string> stateChanges;  // "None -> ReadyStart"
  bool accepted = false;
  std::string refusal;
  int events = 0;
};

// Needs no runtime: it creates one for the run and tears it down afterwards.
ChartStartReport RunChartStart(const std::string& chartText, int frames = 3,
                               float frameTime = 1.0f / 60.0f);

}  // namespace Quorvel::Tarvona
