#pragma once
// Reading step patterns: which steps strike, and for how long.

#include <string>

namespace Quorvel::SongSynth {

// The pattern's symbol at a step of the section (patterns repeat).
inline char SymbolAt(const std::string& pattern, int step) {
  return pattern[static_cast<std::size_t>(step) % pattern.size()];
}

// Steps a strike at `step` lasts: itself and the holds ('-') after it, within `limit` steps.
inline int HeldLength(const std::string& pattern, int step, int limit) {
  int length = 1;
  while (step + length < limit && SymbolAt(pattern, step + length) == '-') ++length;
  return length;
}

}  // namespace Quorvel::SongSynth
