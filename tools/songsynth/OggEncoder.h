#pragma once
// OGG Vorbis encoding of rendered sound. The stream serial number comes from the caller, so the
// same sound always gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/songsynth/StereoBuffer.h"

namespace Quorvel::SongSynth {

struct OggSettings {
  float quality = 0.4f;  // vorbisenc VBR quality, -0.1 to 1
  int channels = 2;      // 1 encodes the mean of both sides
  std::uint32_t serial = 1;
};

// Empty when libvorbis refuses the settings.
std::vector<std::byte> EncodeOgg(const StereoBuffer& sound, const OggSettings& settings);

}  // namespace Quorvel::SongSynth
