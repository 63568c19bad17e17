/*
 * Builds short descriptions as JSON text and checks what ParseSongDescription reads from them, or
 * the reason it gives for refusing. Song supplies the tempo and groove around the sections under
 * test. An accepted song here has a charted section followed by a closing one without a chart.
 */
#include <gtest/gtest.h>

#include "tools/songsynth/SongDescription.h"

using namespace Quorvel::SongSynth;

namespace {

// The extra text goes in front of another key, so it must end with its own comma; the sections
// must not.
std::string Song(const std::string& sections, const std::string& extra = "") {
  return R"({"bpm": 120, "grooves": {"g": {"kick": "x...x...x...x..."}}, )" + extra +
         R"("sections": [)" + sections + "]}";
}

const std::string Charted = R"({"name": "a", "chords": ["I"], "lead": {}})";
const std::string Closing = R"({"name": "z", "chords": ["I"]})";

TEST(SongDescription, ReadsSectionsWithTheirDefaults) {
  std::string error;
  const auto song = ParseSongDescription(Song(Charted + "," + Closing), "tune", error);
  ASSERT_TRUE(song) << error;
  EXPECT_EQ(song->title, "tune");
  ASSERT_EQ(song->sections.size(), 2u);
  EXPECT_EQ(song->sections[0].chart, ChartSource::Lead);
  EXPECT_EQ(song->sections[1].chart, ChartSource::None);
  // Neither section states its bars, so the total rests on the defaults.
  EXPECT_EQ(song->TotalBars(), 8);
}

TEST(SongDescription, RefusesWhatCannotBeComposedWithAReason) {
  struct Case {
    std::string text;
    std::string reason;
  };
  // The second case charts its last section and the third has nothing but a closing one; both must
  // name the last section. The bpm case repeats a key that Song already wrote, so it relies on the
  // later value being the one read.
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {Song(Charted + "," + Charted), "last section"},
      {Song(Closing), "last section"},
      {Song(R"({"chords": ["Q"]},)" + Closing), "unknown chord"},
      {Song(R"({"chords": ["I"], "bass": "R..."},)" + Closing), "whole bars"},
      {Song(R"({"chords": ["I"], "groove": "none"},)" + Closing), "unknown groove"},
      {Song(R"({"chords": ["I"], "chart": "lead"},)" + Closing), "needs a lead"},
      {Song(R"({"chords": ["I"], "lead": {"low": 60, "high": 62}},)" + Closing), "range"},
      {Song(Charted + "," + Closing, R"("bpm": 5,)"), "bpm"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSongDescription(c.text, "tune", error)) << c.text;
    // Only part of the message is matched, so its wording can change around these words.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
}

}  // namespace
