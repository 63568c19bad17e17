/*
 * Encodes a stereo sound as an Ogg Vorbis file in memory. Samples pass through libvorbis as
 * blocks, come out as packets, are gathered into Ogg pages and are appended to one byte vector.
 * Init must succeed before Write, and Take comes last.
 */
#include "tools/songsynth/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>

namespace Quorvel::SongSynth {

namespace {

// libvorbis's encoder state, torn down in reverse order whatever happens.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&m_info);
    vorbis_comment_init(&m_comment);
  }
  // The flags record which parts were set up, so a half-finished Init is torn down without
  // clearing state that was never initialised.
  ~Encoder() {
    if (m_streamReady) ogg_stream_clear(&m_stream);
    if (m_blockReady) vorbis_block_clear(&m_block);
    if (m_dspReady) vorbis_dsp_clear(&m_dsp);
    vorbis_comment_clear(&m_comment);
    vorbis_info_clear(&m_info);
  }
  // The libvorbis structs hold pointers to one another, so a copy would point into the original.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Init(int channels, int rate, float quality, std::uint32_t serial) {
    if (vorbis_encode_init_vbr(&m_info, channels, rate, quality) != 0) return false;
    vorbis_comment_add_tag(&m_comment, "ENCODER", "songsynth");
    m_dspReady = vorbis_analysis_init(&m_dsp, &m_info) == 0;
    // The block is built on the analysis state, so it is tried only once that is ready.
    m_blockReady = m_dspReady && vorbis_block_init(&m_dsp, &m_block) == 0;
    m_streamReady = ogg_stream_init(&m_stream, static_cast<int>(serial)) == 0;
    if (!m_blockReady || !m_streamReady) return false;
    ogg_packet header, comments, codebooks;
    // Vorbis requires these three header packets first and in this order.
    vorbis_analysis_headerout(&m_dsp, &m_comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&m_stream, &header);
    ogg_stream_packetin(&m_stream, &comments);
    ogg_stream_packetin(&m_stream, &codebooks);
    // Flushing forces out a page that is not yet full, so the audio starts on a fresh page as the
    // format demands.
    ogg_page page;
    while (ogg_stream_flush(&m_stream, &page) != 0) Append(page);
    return true;
  }

  // Feeds the sound in chunks of up to 4096 frames, draining after each. One channel gets the
  // average of left and right; otherwise two buffers are filled, so the channel count must be 1 or
  // 2.
  void Write(const StereoBuffer& sound, int channels) {
    constexpr std::size_t Chunk = 4096;
    for (std::size_t at = 0; at < sound.frames(); at += Chunk) {
      const std::size_t n = std::min(Chunk, sound.frames() - at);
      // Asked for anew for each chunk, as the library may move its buffer.
      float** buffer = vorbis_analysis_buffer(&m_dsp, static_cast<int>(n));
      if (channels == 1) {
        for (std::size_t i = 0; i < n; ++i) {
          buffer[0][i] = 0.5f * (sound.left[at + i] + sound.right[at + i]);
        }
      } else {
        std::memcpy(buffer[0], sound.left.data() + at, n * sizeof(float));
        std::memcpy(buffer[1], sound.right.data() + at, n * sizeof(float));
      }
      vorbis_analysis_wrote(&m_dsp, static_cast<int>(n));
      Drain();
    }
    // A count of zero tells the encoder that the input has ended. The loop above never passes
    // zero, so this happens once, and the drain after it collects the remaining blocks.
    vorbis_analysis_wrote(&m_dsp, 0);
    Drain();
  }

  // Moves the bytes out, so it is meant to be called once.
  std::vector<std::byte> Take() { return std::move(m_bytes); }

 private:
  void Drain() {
    // Runs until the encoder needs more input. Packets are fetched through the bitrate calls,
    // which is why the analysis call gets no packet to fill.
    while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
      vorbis_analysis(&m_block, nullptr);
      vorbis_bitrate_addblock(&m_block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&m_dsp, &packet) != 0) {
        ogg_stream_packetin(&m_stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&m_stream, &page) != 0) Append(page);
      }
    }
    ogg_page page;
    // Page-out above normally yields only full pages; at the end the last partial page has to be
    // flushed or the final audio would be lost.
    if (m_dsp.eofflag) {
      while (ogg_stream_flush(&m_stream, &page) != 0) Append(page);
    }
  }

  // Copies at once, because the page points into memory that the stream reuses.
  void Append(const ogg_page& page) {
    const auto* header = reinterpret_cast<const std::byte*>(page.header);
    const auto* body = reinterpret_cast<const std::byte*>(page.body);
    m_bytes.insert(m_bytes.end(), header, header + page.header_len);
    m_bytes.insert(m_bytes.end(), body, body + page.body_len);
  }

  vorbis_info m_info{};
  vorbis_comment m_comment{};
  vorbis_dsp_state m_dsp{};
  vorbis_block m_block{};
  ogg_stream_state m_stream{};
  bool m_dspReady = false;
  bool m_blockReady = false;
  bool m_streamReady = false;
  std::vector<std::byte> m_bytes;
};

}  // namespace

// An empty result means that the encoder rejected the settings or could not be set up.
std::vector<std::byte> EncodeOgg(const StereoBuffer& sound, const OggSettings& settings) {
  Encoder encoder;
  if (!encoder.Init(settings.channels, sound.sampleRate, settings.quality, settings.serial)) {
    return {};
  }
  encoder.Write(sound, settings.channels);
  return encoder.Take();
}

}  // namespace Quorvel::SongSynth
