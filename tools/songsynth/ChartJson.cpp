/*
 * Writes a chart out as one JSON object, the song fields first and the events after them in chart
 * order. Enums go out as plain integers, so renumbering one changes the output.
 */
#include <nlohmann/json.hpp>

#include "tools/songsynth/Chart.h"

namespace Quorvel::SongSynth {

std::string ChartToJson(const Chart& chart) {
  // The ordered type keeps keys as inserted; plain json would sort them by name.
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const ChartEvent& e : chart.events) {
    events.push_back({{"NoteID", static_cast<int>(e.note)},
                      {"StartTime", e.startTime},
                      {"EndTime", e.endTime},
                      {"NoteType", static_cast<int>(e.pattern)},
                      {"StartAndEndRange", e.startAndEndRange},
                      {"NumOfProp", e.numOfProp},
                      {"NoteTypeIndex", e.noteTypeIndex},
                      {"IsHandEdited", e.isHandEdited}});
  }
  const nlohmann::ordered_json root{{"SongName", chart.songName},
                                    {"DurationNote", chart.durationNote},
                                    {"eventList", std::move(events)}};
  return root.dump(1) + "\n";
}

}  // namespace Quorvel::SongSynth
