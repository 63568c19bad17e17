/*
 * Holds the harmony rules: scales, key and chord names, and the choice of concrete pitches for a
 * chord. ParseKey gives the Key that ParseChord needs to turn a numeral into a Chord, and
 * VoiceChord then places that chord in a pitch range. Roots and tonics are pitch classes from 0 to
 * 11, while functions that take or return a pitch use MIDI numbers, with 60 as middle C.
 * Comparisons between the two go through Mod12.
 */
#include "tools/songsynth/Theory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace Quorvel::SongSynth {

namespace {

// The % operator keeps the sign of its left side, so the second step is needed for negative
// values: -1 gives 11.
int Mod12(int value) { return ((value % 12) + 12) % 12; }

const std::vector<int>& StepsOf(Mode mode) {
  static const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
  static const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10};
  static const std::vector<int> dorian{0, 2, 3, 5, 7, 9, 10};
  static const std::vector<int> mixolydian{0, 2, 4, 5, 7, 9, 10};
  switch (mode) {
    case Mode::Major:
      return major;
    case Mode::Minor:
      return minor;
    case Mode::Dorian:
      return dorian;
    case Mode::Mixolydian:
      return mixolydian;
  }
  // Reached only by a value outside the enum.
  return major;
}

// I..VII, longest first so "VII" is not read as "V".
constexpr std::array<std::pair<std::string_view, int>, 7> Numerals{
    {{"vii", 6}, {"iii", 2}, {"vi", 5}, {"iv", 3}, {"ii", 1}, {"v", 4}, {"i", 0}}};

}  // namespace

const std::vector<int>& Key::Steps() const { return StepsOf(mode); }

// Degree 0 is the tonic at or above middle C, and 7 degrees make an octave. Negative degrees round
// down to the octave below, which keeps the index within 0..6: in C major, degree -1 is octave -1,
// index 6, pitch 59.
int Key::PitchOfDegree(int degree) const {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int index = degree - octave * 7;
  return 60 + tonic + octave * 12 + Steps()[static_cast<std::size_t>(index)];
}

// Estimates the degree from 7 degrees to 12 semitones, starts 8 lower to be surely below, then
// climbs, since the loop can only move up. For pitch 61 in C major it starts at -8 and stops at 0,
// because degree 1 is already 62.
int Key::DegreeAtOrBelow(int pitch) const {
  int degree = (pitch - 60 - tonic) * 7 / 12 - 8;
  while (PitchOfDegree(degree + 1) <= pitch) ++degree;
  return degree;
}

// Compares pitch classes, so octaves don't matter and the 14 of an add9 chord matches as 2.
bool Chord::Contains(int pitch) const {
  const int pc = Mod12(pitch - root);
  return std::any_of(intervals.begin(), intervals.end(), [pc](int i) { return Mod12(i) == pc; });
}

int Chord::NearestTone(int pitch) const {
  int best = pitch;
  int bestDistance = std::numeric_limits<int>::max();
  for (int candidate = pitch - 12; candidate <= pitch + 12; ++candidate) {
    if (!Contains(candidate)) continue;
    // Distances are doubled so that taking 1 off for higher tones settles ties upwards. For pitch
    // 62 over a C major chord, 60 costs 4 and 64 costs 3, so 64 wins.
    const int distance = std::abs(candidate - pitch) * 2 - (candidate > pitch ? 1 : 0);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

std::optional<Key> ParseKey(std::string_view tonic, std::string_view mode) {
  static constexpr std::array<std::pair<char, int>, 7> letters{
      {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}};
  if (tonic.empty()) return std::nullopt;
  const auto letter = std::find_if(letters.begin(), letters.end(),
                                   [&](const auto& l) { return l.first == tonic[0]; });
  if (letter == letters.end()) return std::nullopt;
  Key key;
  key.tonic = letter->second;
  if (tonic.size() > 1) key.tonic += tonic[1] == '#' ? 1 : tonic[1] == 'b' ? -1 : 0;
  // An accidental can step outside the octave: "Cb" gives -1, which wraps to 11.
  key.tonic = Mod12(key.tonic);
  if (mode == "major")
    key.mode = Mode::Major;
  else if (mode == "minor")
    key.mode = Mode::Minor;
  else if (mode == "dorian")
    key.mode = Mode::Dorian;
  else if (mode == "mixolydian")
    key.mode = Mode::Mixolydian;
  else
    return std::nullopt;
  return key;
}

// Reads an optional accidental, the numeral, then a suffix. In C major "bVII" takes the seventh
// degree, 11, lowers it to 10 and builds a major triad there.
std::optional<Chord> ParseChord(std::string_view numeral, const Key& key) {
  int accidental = 0;
  if (!numeral.empty() && (numeral[0] == 'b' || numeral[0] == '#')) {
    accidental = numeral[0] == 'b' ? -1 : 1;
    numeral.remove_prefix(1);
  }
  std::string lower(numeral);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(c)); });
  // Matching uses the lower-case copy and takes the first prefix that fits, so it relies on the
  // table's order. An empty numeral matches nothing, which makes the read of numeral[0] below
  // valid.
  const auto found = std::find_if(Numerals.begin(), Numerals.end(),
                                  [&](const auto& n) { return lower.starts_with(n.first); });
  if (found == Numerals.end()) return std::nullopt;
  // The case of the first letter picks the triad: "V" is major, "v" is minor.
  const bool major = std::isupper(static_cast<unsigned char>(numeral[0])) != 0;
  const std::string_view suffix = numeral.substr(found->first.size());

  Chord chord;
  chord.root = Mod12(key.tonic + key.Steps()[static_cast<std::size_t>(found->second)] + accidental);
  chord.intervals = major ? std::vector<int>{0, 4, 7} : std::vector<int>{0, 3, 7};
  if (suffix.empty()) return chord;
  // The sevenths and add9 extend the triad chosen by case; sus2, sus4 and dim replace it, so case
  // makes no difference to them.
  if (suffix == "7")
    chord.intervals.push_back(10);
  else if (suffix == "maj7")
    chord.intervals.push_back(11);
  else if (suffix == "add9")
    chord.intervals.push_back(14);
  else if (suffix == "sus2")
    chord.intervals = {0, 2, 7};
  else if (suffix == "sus4")
    chord.intervals = {0, 5, 7};
  else if (suffix == "dim")
    chord.intervals = {0, 3, 6};
  else
    return std::nullopt;
  return chord;
}

// Picks the close voicing within low..high that moves least from the previous chord. After 60 64
// 67, an F major chord in 55..72 becomes 60 65 69, at a cost of 0 + 1 + 2 = 3. The result is empty
// when no inversion fits the range.
std::vector<int> VoiceChord(const Chord& chord, int low, int high,
                            const std::vector<int>& previous) {
  // The target for each voice when there is no previous chord of the same size: the previous
  // chord's middle voice, or the middle of the range at the start.
  const int centre = previous.empty() ? (low + high) / 2 : previous[previous.size() / 2];
  const std::size_t n = chord.intervals.size();
  std::vector<int> best;
  int bestCost = std::numeric_limits<int>::max();
  // Every inversion, stacked upwards from each octave of its lowest tone.
  for (std::size_t inversion = 0; inversion < n; ++inversion) {
    const int lowestClass = Mod12(chord.root + chord.intervals[inversion]);
    for (int base = low; base <= high; ++base) {
      if (Mod12(base) != lowestClass) continue;
      std::vector<int> voicing{base};
      for (std::size_t i = 1; i < n; ++i) {
        const int toneClass = Mod12(chord.root + chord.intervals[(inversion + i) % n]);
        // Each further tone takes the nearest pitch above the last one, so the voices rise
        // strictly: the first inversion of C major from 52 is 52 55 60.
        int pitch = voicing.back() + 1;
        while (Mod12(pitch) != toneClass) ++pitch;
        voicing.push_back(pitch);
      }
      if (voicing.back() > high) continue;
      int cost = 0;
      for (std::size_t i = 0; i < n; ++i) {
        // Voices are compared one to one only when both chords have the same number of tones, as
        // when one triad follows another.
        cost += std::abs(voicing[i] - (previous.size() == n ? previous[i] : centre));
      }
      // The strict comparison keeps the first voicing found among equals, so the result doesn't
      // vary between runs.
      if (cost < bestCost) {
        bestCost = cost;
        best = std::move(voicing);
      }
    }
  }
  return best;
}

}  // namespace Quorvel::SongSynth
