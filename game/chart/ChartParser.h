#pragma once
// Turns chart text into a chart, or refuses it with a reason in plain words. A refused chart
// never reaches play: the rest of play indexes the first 20 events and the last one freely.

#include <optional>
#include <string>
#include <string_view>

#include "game/chart/TypeOfData.h"

namespace Quorvel::Tarvona {

struct ChartReadResult {
  std::optional<TypeOfData::SongDataModel> chart;
  std::string refusal;  // empty when the chart was accepted
  bool accepted() const { return chart.has_value(); }
};

inline constexpr std::size_t MinChartEvents = 20;

[[nodiscard]] ChartReadResult ReadChart(std::string_view text);

}  // namespace Quorvel::Tarvona
