#pragma once
// Decoded sound: 16-bit samples, interleaved by channel, at one sample rate.

#include <cstdint>
#include <vector>

namespace Quorvel::Engine {

struct PcmData {
  int sampleRate = 44100;
  int channels = 1;  // 1 or 2
  std::vector<std::int16_t> samples;

  std::int64_t frames() const {
    return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  }
};

}  // namespace Quorvel::Engine
