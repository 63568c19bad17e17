#pragma once
// Renders placed notes into one stereo sound: each note's voice at its exact start sample,
// through the patch's delay and reverb sends, then a soft limiter and a peak level.

#include <cstdint>
#include <vector>

#include "tools/songsynth/Patch.h"
#include "tools/songsynth/StereoBuffer.h"
#include "tools/songsynth/Voice.h"

namespace Quorvel::SongSynth {

struct PlacedNote {
  const Patch* patch = nullptr;
  double start = 0;  // seconds
  NoteSpec note;
};

struct MixSettings {
  int sampleRate = 44100;
  double length = 1;  // seconds of output
  bool wrap = false;  // a loop: what rings past the end sounds again at the start
  double delaySeconds = 0.375;
  float delayFeedback = 0.35f;
  float reverbLevel = 0.9f;
  float peak = 0.8f;  // the loudest sample after limiting; OGG coding overshoots a little
  std::uint64_t seed = 1;
};

// The first sample of a note starting at `start` seconds.
std::int64_t StartFrame(double start, int sampleRate);

StereoBuffer Mix(const std::vector<PlacedNote>& notes, const MixSettings& settings);

}  // namespace Quorvel::SongSynth
