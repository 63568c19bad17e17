/*
 * Decodes a whole Ogg Vorbis stream held in memory into interleaved 16-bit samples through
 * libvorbisfile. The library pulls its input through read, seek and tell callbacks that move one
 * shared offset over the caller's bytes, and a small owner object closes the decoder on whichever
 * path the function returns. A failure returns an error text and drops the samples gathered so
 * far.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace Quorvel::Engine {

namespace {

struct MemoryStream {
  std::span<const std::byte> bytes;
  std::size_t offset = 0;
};

// Counts in whole items, as fread does: with 10 bytes left and a size of 4 it copies 2 items and
// leaves 2 bytes unread.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
  auto& stream = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const std::size_t available = (stream.bytes.size() - stream.offset) / size;
  const std::size_t n = std::min(count, available);
  if (n == 0) return 0;
  std::memcpy(out, stream.bytes.data() + stream.offset, n * size);
  stream.offset += n * size;
  return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto& stream = *static_cast<MemoryStream*>(source);
  const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream.offset);
  if (whence == SEEK_END) base = size;
  const ogg_int64_t target = base + offset;
  // The end itself is a valid position, which the library needs to find the stream's length. A
  // refused seek leaves the offset as it was.
  if (target < 0 || target > size) return -1;
  stream.offset = static_cast<std::size_t>(target);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->offset); }

class VorbisFile {
 public:
  ~VorbisFile() {
    if (m_open) ov_clear(&m_file);
  }
  int Open(MemoryStream& stream) {
    // No close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    const int result = ov_open_callbacks(&stream, &m_file, nullptr, 0, callbacks);
    m_open = result == 0;
    return result;
  }
  OggVorbis_File* get() { return &m_file; }

 private:
  OggVorbis_File m_file{};
  bool m_open = false;
};

}  // namespace

DecodeResult DecodeOgg(std::span<const std::byte> bytes) {
  // Declared before the file so that it is still alive when the file's destructor runs ov_clear.
  MemoryStream stream{bytes};
  VorbisFile file;
  if (file.Open(stream) != 0) return {std::nullopt, "not an OGG Vorbis stream"};

  const vorbis_info* info = ov_info(file.get(), -1);
  if (info == nullptr || info->channels < 1 || info->channels > 2) {
    return {std::nullopt, "only mono and stereo streams are supported"};
  }
  PcmData pcm;
  pcm.sampleRate = static_cast<int>(info->rate);
  pcm.channels = info->channels;
  if (const ogg_int64_t total = ov_pcm_total(file.get(), -1); total > 0) {
    // The total counts samples per channel: 44100 in stereo reserves 88200 values.
    pcm.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(pcm.channels));
  }

  constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
  char buffer[16384];
  for (;;) {
    int section = 0;
    // Asks for signed 2-byte words in native byte order, so the bytes can be copied straight into
    // int16_t.
    const long got = ov_read(file.get(), buffer, sizeof buffer, bigEndian, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) return {std::nullopt, "damaged OGG data"};
    // A chained stream may switch format between sections, while PcmData holds one rate and one
    // channel count for everything.
    const vorbis_info* now = ov_info(file.get(), section);
    if (now->channels != pcm.channels || now->rate != pcm.sampleRate) {
      return {std::nullopt, "the stream changes its format part way"};
    }
    const auto old = pcm.samples.size();
    // The result is in bytes over all channels: 4096 bytes are 2048 samples, or 1024 stereo
    // frames.
    pcm.samples.resize(old + static_cast<std::size_t>(got) / 2);
    std::memcpy(pcm.samples.data() + old, buffer, static_cast<std::size_t>(got));
  }
  if (pcm.samples.empty()) return {std::nullopt, "the stream holds no samples"};
  return {std::move(pcm), {}};
}

}  // namespace Quorvel::Engine
