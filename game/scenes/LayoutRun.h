#pragma once
// Builds the main-game scene headless, runs its start sequence on a chart text (pattern draw,
// pre-processing, preload), then places every remaining event but the chart's closing marker
// with the spawner, and reports each object created on the road in creation order. Used by
// `tarvona --headless --chart FILE --layout` and by tests. The same seed of the process-wide
// generator gives the same layout in a fresh process (the lane rules' working state carries over
// from one game to the next within a process).

#include <string>
#include <vector>

namespace Quorvel::Tarvona {

struct LayoutObject {
  int index = 0;     // the chart event; side notes share their note's
  std::string kind;  // note, side, gate, long or moving
  int noteType = 0;  // the event's pattern after pre-processing
  float x = 0;       // world position
  float z = 0;
  int colour = 0;
};

struct LayoutReport {
  bool accepted = false;
  std::string refusal;
  std::vector<LayoutObject> objects;
};

// Needs no runtime: it creates one for the run and tears it down afterwards.
LayoutReport RunLayout(const std::string& chartText, float frameTime = 1.0f / 60.0f);

// "INDEX KIND NoteType x z colour", positions with three decimals.
std::string FormatLayoutLine(const LayoutObject& object);

}  // namespace Quorvel::Tarvona
