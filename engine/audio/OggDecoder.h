#pragma once
// OGG Vorbis to PCM, from bytes in memory. A stream that does not open, breaks off or holds
// damaged pages is refused as a whole: a damaged song must not play with a gap in it.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace Quorvel::Engine {

struct DecodeResult {
  std::optional<PcmData> pcm;
  std::string error;  // empty when decoded
};

[[nodiscard]] DecodeResult DecodeOgg(std::span<const std::byte> bytes);

}  // namespace Quorvel::Engine
