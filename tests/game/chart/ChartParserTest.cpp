/*
 * Tests ReadChart, which turns JSON text into a chart or gives a refusal with its reason. Two
 * helpers build the text: Events repeats one event and Chart wraps the list in a complete
 * document. A chart needs at least 20 events, so tests about other rules pad the list to that
 * number; otherwise the refusal would be about the count.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/chart/ChartParser.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

// Puts a comma before every event but the first, so the list can stand inside brackets or follow
// other events. A count of 0 gives an empty string.
std::string Events(int count, const std::string& event = R"({"StartTime":1,"EndTime":1})") {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + event;
  return list;
}

std::string Chart(int count, const std::string& event = R"({"StartTime":1,"EndTime":1})") {
  return R"({"SongName":"s","DurationNote":0.1,"eventList":[)" + Events(count, event) + "]}";
}

TEST(ChartParser, MissingKeysKeepTheirDefaults) {
  // Twenty empty objects are a valid chart: the minimum counts events, whatever they contain.
  const auto result = ReadChart(Chart(20, "{}"));
  ASSERT_TRUE(result.accepted()) << result.refusal;
  const auto& e = result.chart->eventList.front();
  EXPECT_EQ(e.NoteID, SoundType::NONE);
  EXPECT_EQ(e.StartTime, 0);
  EXPECT_EQ(e.NumOfProp, TypeOfData::PropTypes::None);
  EXPECT_EQ(e.NoteType, TypeOfData::NoteTypes::Random);
  EXPECT_FALSE(e.IsHandEdited);
}

TEST(ChartParser, ReadsEveryFieldAndKeepsFileOrderForEqualTimes) {
  const std::string a = R"({"NoteID":4,"StartTime":2.5,"EndTime":3.25,"NoteType":3,"StartAndEndRange":1,"NumOfProp":2,"NoteTypeIndex":7,"IsHandEdited":true,"Extra":"ignored"})";
  // The two events share a start time, so only their place in the text tells them apart. The 18
  // padding events after them start at 1, which is earlier, yet these two stay at positions 0 and
  // 1: the list is not sorted by time.
  const std::string b = R"({"NoteID":5,"StartTime":2.5,"EndTime":2.5})";
  const auto result = ReadChart(R"({"DurationNote":0.2,"eventList":[)" + a + "," + b + "," +
                                Events(18) + "]}");
  ASSERT_TRUE(result.accepted()) << result.refusal;
  const auto& e = result.chart->eventList;
  // Enumerations are stored as numbers: NoteID 4 is the machine gun and 5 the gun change. The
  // unknown key "Extra" does not lead to a refusal.
  EXPECT_EQ(e[0].NoteID, SoundType::SOUND_GUN_Machine);
  EXPECT_FLOAT_EQ(e[0].EndTime, 3.25f);
  EXPECT_EQ(e[0].NoteType, TypeOfData::NoteTypes::DynamicNote);
  EXPECT_EQ(e[0].StartAndEndRange, TypeOfData::StartEndRange::Start);
  EXPECT_EQ(e[0].NumOfProp, TypeOfData::PropTypes::Two);
  EXPECT_EQ(e[0].NoteTypeIndex, 7);
  EXPECT_TRUE(e[0].IsHandEdited);
  EXPECT_EQ(e[1].NoteID, SoundType::SOUND_GUN_Change);
  EXPECT_FLOAT_EQ(result.chart->DurationNote, 0.2f);
}

TEST(ChartParser, RefusesChartsThatCannotBePlayed) {
  struct Case {
    std::string text;
    std::string reasonPart;
  };
  // Values are not converted: a 1 for a boolean or text for a time is the wrong type. 1e999 is
  // valid JSON but too large for a floating-point number, so it has its own reason. A missing
  // event list counts as 0 events.
  const Case cases[] = {
      {"", "empty"},
      {"  \n", "empty"},
      {"{\"eventList\": [", "not valid JSON"},
      {"[1,2,3]", "wrong type"},
      {R"({"eventList": 5})", "wrong type"},
      {R"({"SongName": 3, "eventList": []})", "wrong type"},
      {Chart(20, R"({"StartTime":"soon"})"), "wrong type"},
      {Chart(20, R"({"IsHandEdited":1})"), "wrong type"},
      {Chart(20, R"({"StartTime":1e999})"), "not a finite number"},
      {R"({"DurationNote":1e999,"eventList":[)" + Events(20) + "]}", "not a finite number"},
      {R"({"SongName":"no events"})", "0 events"},
      {Chart(19), "19 events; at least 20"},
  };
  for (const Case& c : cases) {
    const auto result = ReadChart(c.text);
    EXPECT_FALSE(result.accepted()) << c.text;
    // Only part of the reason is compared, so the wording around it may change freely.
    EXPECT_NE(result.refusal.find(c.reasonPart), std::string::npos)
        << c.text << " gave: " << result.refusal;
  }
}

}  // namespace
