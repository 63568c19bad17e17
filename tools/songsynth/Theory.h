#pragma once
// Keys, modes and chords written as roman numerals ("I", "vi", "bVII", "V7", "ii7", "IVmaj7",
// "Vsus4"). A numeral's degree is counted in the song's mode, its case gives the triad (upper
// major, lower minor) and the suffix adds to it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::SongSynth {

enum class Mode { Major, Minor, Dorian, Mixolydian };

struct Key {
  int tonic = 0;  // pitch class, C = 0
  Mode mode = Mode::Major;

  // Semitones above the tonic of each of the mode's seven degrees.
  const std::vector<int>& Steps() const;
  // MIDI pitch of the scale degree `degree` counted from the tonic of MIDI octave 4 (may be
  // negative or above 6).
  int PitchOfDegree(int degree) const;
  // The nearest scale degree at or below `pitch`.
  int DegreeAtOrBelow(int pitch) const;
};

struct Chord {
  int root = 0;                // pitch class
  std::vector<int> intervals;  // semitones above the root, ascending, starting with 0

  bool Contains(int pitch) const;
  // The chord tone nearest `pitch` (ties go up).
  int NearestTone(int pitch) const;
};

std::optional<Key> ParseKey(std::string_view tonic, std::string_view mode);
// The chord, or nothing when the numeral is not one this reader knows.
std::optional<Chord> ParseChord(std::string_view numeral, const Key& key);

// `chord` voiced within [low, high], closest in total motion to `previous` (when given).
std::vector<int> VoiceChord(const Chord& chord, int low, int high,
                            const std::vector<int>& previous);

}  // namespace Quorvel::SongSynth
