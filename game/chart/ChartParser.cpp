/*
 * Checks a chart in stages and stops at the first failure with a reason. Each stage relies on the
 * one before: the text must parse as JSON, the JSON must fit the chart types, and only then are
 * times, event count and speed tested. Library exceptions from parsing and conversion become
 * refusals here.
 */
#include "game/chart/ChartParser.h"

#include <cmath>

namespace Quorvel::Tarvona {

namespace {
ChartReadResult Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
}  // namespace

ChartReadResult ReadChart(std::string_view text) {
  if (IsBlank(text)) return Refuse("the chart text is empty");
  nlohmann::json json;
  try {
    // A number such as 1e999 throws out_of_range, which derives from exception, so its handler
    // must stay first.
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::out_of_range& e) {
    return Refuse(std::string("the chart holds a number that is not a finite number (") + e.what() +
                  ")");
  } catch (const nlohmann::json::exception& e) {
    return Refuse(std::string("the chart is not valid JSON (") + e.what() + ")");
  }
  TypeOfData::SongDataModel chart;
  try {
    chart = json.get<TypeOfData::SongDataModel>();
  } catch (const nlohmann::json::exception& e) {
    return Refuse(std::string("the chart has a value of the wrong type (") + e.what() + ")");
  }
  // This has to come before the test against 0 below: NaN <= 0 is false, so NaN would pass it.
  if (!std::isfinite(chart.DurationNote)) return Refuse("DurationNote is not a finite number");
  const auto& events = chart.eventList;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (!std::isfinite(events[i].StartTime) || !std::isfinite(events[i].EndTime)) {
      return Refuse("event " + std::to_string(i) + " has a time that is not a finite number");
    }
  }
  if (events.size() < MinChartEvents) {
    return Refuse("the chart has " + std::to_string(events.size()) + " events; at least " +
                  std::to_string(MinChartEvents) + " are needed");
  }
  // The road moves DurationNote times the base speed: at 0 or below no note ever arrives.
  if (chart.DurationNote <= 0) return Refuse("DurationNote must be above 0");
  return {std::move(chart), {}};
}

}  // namespace Quorvel::Tarvona
