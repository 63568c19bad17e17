/*
 * Checks how keys, chords, scale degrees and voicings become pitch numbers. A chord's root is a
 * pitch class counted from C as 0, and its intervals are semitones above that root. Degrees and
 * voicings give full pitches instead, where 62 is a D. Each test parses a key first, because
 * numerals and degrees have meaning only within one.
 */
#include <gtest/gtest.h>

#include "tools/songsynth/Theory.h"

using namespace Quorvel::SongSynth;

namespace {

TEST(Theory, ReadsNumeralsInTheSongsMode) {
  const Key cMajor = *ParseKey("C", "major");
  const Key aMinor = *ParseKey("A", "minor");
  struct Case {
    const char* numeral;
    // A reference, so both keys must outlive the table of cases.
    const Key& key;
    int root;
    std::vector<int> intervals;
  };
  // Numerals count along the key's own scale: III in A minor is C, root 0. A leading flat lowers
  // the step, so bVII in C major is 10 and not 11. The added ninth is 14, an octave plus two
  // semitones.
  const Case cases[] = {{"I", cMajor, 0, {0, 4, 7}},          {"vi", cMajor, 9, {0, 3, 7}},
                        {"V7", cMajor, 7, {0, 4, 7, 10}},     {"ii7", cMajor, 2, {0, 3, 7, 10}},
                        {"IVmaj7", cMajor, 5, {0, 4, 7, 11}}, {"bVII", cMajor, 10, {0, 4, 7}},
                        {"Vsus4", cMajor, 7, {0, 5, 7}},      {"viidim", cMajor, 11, {0, 3, 6}},
                        {"III", aMinor, 0, {0, 4, 7}},        {"VII", aMinor, 7, {0, 4, 7}},
                        {"i", aMinor, 9, {0, 3, 7}},          {"Iadd9", cMajor, 0, {0, 4, 7, 14}}};
  for (const Case& c : cases) {
    const auto chord = ParseChord(c.numeral, c.key);
    ASSERT_TRUE(chord) << c.numeral;
    EXPECT_EQ(chord->root, c.root) << c.numeral;
    EXPECT_EQ(chord->intervals, c.intervals) << c.numeral;
  }
  // An empty text, an unknown letter, an unsupported suffix and a numeral past seven must all be
  // refused.
  for (const char* bad : {"", "X", "I9", "VIII"}) EXPECT_FALSE(ParseChord(bad, cMajor)) << bad;
  EXPECT_FALSE(ParseKey("H", "major"));
  EXPECT_FALSE(ParseKey("C", "lydian"));
  EXPECT_EQ(ParseKey("Bb", "minor")->tonic, 10);
}

TEST(Theory, ScaleDegreesRoundTripAcrossOctaves) {
  const Key dDorian = *ParseKey("D", "dorian");
  // The range runs well below zero because negative degrees need rounding down, not towards zero:
  // with seven degrees to the octave, -10 is degree 4 two octaves lower.
  for (int degree = -10; degree <= 20; ++degree) {
    EXPECT_EQ(dDorian.DegreeAtOrBelow(dDorian.PitchOfDegree(degree)), degree);
  }
  EXPECT_EQ(dDorian.PitchOfDegree(0), 62);
  EXPECT_EQ(dDorian.PitchOfDegree(2), 65);  // F: dorian's minor third
}

TEST(Theory, VoicingsStayInRangeAndMoveLittle) {
  const Key key = *ParseKey("C", "major");
  // Empty for the first chord, which therefore has no earlier voicing to stay close to.
  std::vector<int> voicing;
  for (const char* numeral : {"I", "V", "vi", "IV", "ii7", "V7", "I"}) {
    const Chord chord = *ParseChord(numeral, key);
    const auto next = VoiceChord(chord, 55, 72, voicing);
    ASSERT_EQ(next.size(), chord.intervals.size()) << numeral;
    for (int pitch : next) {
      EXPECT_TRUE(chord.Contains(pitch)) << numeral;
      EXPECT_GE(pitch, 55);
      EXPECT_LE(pitch, 72);
    }
    if (voicing.size() == next.size()) {
      int motion = 0;
      // Notes are paired by position: going from 60, 64, 67 to 59, 62, 67 moves 1 + 2 + 0 = 3
      // semitones.
      for (std::size_t i = 0; i < next.size(); ++i) motion += std::abs(next[i] - voicing[i]);
      EXPECT_LE(motion, 8) << numeral;
    }
    voicing = next;
  }
}

}  // namespace
