/*
 * Builds notes and serialises them to the chart JSON that tests pass to the game as song data.
 */
#pragma once
// Chart texts built in code, for cases that differ in a few events.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/chart/TypeOfData.h"

namespace Quorvel::Tarvona {

using Note = TypeOfData::NoteDataModel;

// Start and end are equal, so a long note needs its EndTime moved afterwards.
inline Note At(float time, SoundType id = SoundType::SOUND_GUN_1) {
  Note n;
  n.NoteID = id;
  n.StartTime = time;
  n.EndTime = time;
  return n;
}

inline std::string ChartText(const std::vector<Note>& events, float durationNote = 1) {
  TypeOfData::SongDataModel chart;
  chart.SongName = "test";
  chart.DurationNote = durationNote;
  chart.eventList = events;
  return nlohmann::json(chart).dump();
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string FixtureChart(const std::string& name) {
  std::ifstream in(std::string(TARVONA_FIXTURES_DIR) + "/charts/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace Quorvel::Tarvona
