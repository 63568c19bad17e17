#pragma once
// Rendered sound: two float channels at one sample rate, nominally within [-1, 1].

#include <cstddef>
#include <vector>

namespace Quorvel::SongSynth {

struct StereoBuffer {
  int sampleRate = 44100;
  std::vector<float> left;
  std::vector<float> right;

  StereoBuffer() = default;
  StereoBuffer(int rate, std::size_t frames) : sampleRate(rate), left(frames), right(frames) {}
  std::size_t frames() const { return left.size(); }
  void Resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
  }
};

}  // namespace Quorvel::SongSynth
