#pragma once
// The game's chart of a composed song, drawn from the score so that every event starts on a
// note that sounds: ordinary notes on the accents of the charted part, long notes on held lead
// notes, colour-change gates where sections change, a few pattern groups laid out by hand
// where the melody's contour suggests one, and the closing marker at the last section.

#include <string>
#include <vector>

#include "tools/songsynth/Score.h"
#include "tools/songsynth/SongDescription.h"

namespace Quorvel::SongSynth {

// The game's note kinds (its effect-sound numbers) and pattern numbers.
enum class ChartNote { Marker = 0, Shot = 1, ShotOffBeat = 2, Cannon = 3, Long = 4, Gate = 5 };
enum class ChartPattern { Random = 0, StraightLine = 1, DiagonalLine = 2, ZigZag = 5 };

struct ChartEvent {
  ChartNote note = ChartNote::Shot;
  double startTime = 0;
  double endTime = 0;
  ChartPattern pattern = ChartPattern::Random;
  int startAndEndRange = 0;  // 1 first and 2 last of a pattern group
  int numOfProp = -1;        // -1: decided at play time
  int noteTypeIndex = 0;
  bool isHandEdited = false;
};

struct Chart {
  std::string songName;
  double durationNote = 0.5;
  std::vector<ChartEvent> events;
};

inline constexpr std::size_t MinimumChartEvents = 20;

// Fails (with the reason in `error`) when the song gives fewer than MinimumChartEvents events.
[[nodiscard]] bool BuildChart(const SongDescription& song, const Score& score, Chart& chart,
                              std::string& error);

std::string ChartToJson(const Chart& chart);

}  // namespace Quorvel::SongSynth
