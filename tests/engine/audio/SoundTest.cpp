/*
 * Follows sound data from OGG bytes to a sound object: first the decoder alone, then sounds made
 * from memory, from a file path and from a resource name. The streams are generated tones, so
 * their expected length is simply seconds times 44100. A failed load comes back as a result that
 * tests false and carries a reason, and the tests check both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/Sound.h"
#include "engine/storage/Resources.h"

using namespace Quorvel::Engine;
using AudioTestSupport::LoopbackTest;
using AudioTestSupport::ToneOgg;

namespace {

TEST(OggDecoder, DecodesMonoAndStereoToTheirLength) {
  for (const int channels : {1, 2}) {
    const DecodeResult decoded = DecodeOgg(ToneOgg(440, 1.5, channels));
    ASSERT_TRUE(decoded.pcm) << decoded.error;
    EXPECT_EQ(decoded.pcm->channels, channels);
    EXPECT_EQ(decoded.pcm->sampleRate, 44100);
    // 1.5 s * 44100 Hz is 66150. A frame holds one sample for each channel, so mono and stereo
    // give the same count.
    EXPECT_EQ(decoded.pcm->frames(), 66150);
  }
}

TEST(OggDecoder, RefusesDamagedStreams) {
  const auto good = ToneOgg(440, 1.0);
  auto flipped = good;
  // Inverting 64 bytes in the middle keeps the length unchanged. Ogg pages carry a checksum, so
  // the damage can be detected whatever those bytes encode.
  for (std::size_t i = flipped.size() / 2; i < flipped.size() / 2 + 64; ++i) {
    flipped[i] = ~flipped[i];
  }
  const std::vector<std::byte> noise(4096, std::byte{0x5a});
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
  };
  // The cases fail at different depths: the noise does not begin like an Ogg stream, while the 200
  // bytes do and then run out.
  const Case cases[] = {{"empty", {}},
                        {"not ogg", noise},
                        {"headers cut short", {good.begin(), good.begin() + 200}},
                        {"damaged page", flipped}};
  for (const Case& c : cases) {
    const DecodeResult decoded = DecodeOgg(c.bytes);
    EXPECT_FALSE(decoded.pcm) << c.what;
    EXPECT_FALSE(decoded.error.empty()) << c.what;
  }
}

class SoundTest : public LoopbackTest {};

TEST_F(SoundTest, LoadsFromMemoryFileAndResourceWithItsLength) {
  const auto bytes = ToneOgg(440, 2.0, 2);
  const auto dir =
      std::filesystem::temp_directory_path() / ("tarvona-sound-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Audio");
  std::ofstream(dir / "Audio" / "tone.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // The roots are static state, so the old list is put back at the end, before the folder they
  // would point to is deleted.
  const auto roots = Resources::Roots();
  Resources::SetRoots({dir});

  // All three are loaded while the folder is still there. The resource name leaves out the .ogg
  // that the file path needs.
  const SoundResult results[] = {audio.CreateSound(bytes, "memory"),
                                 audio.CreateSoundFromFile(dir / "Audio" / "tone.ogg"),
                                 audio.LoadSound("Audio/tone")};
  for (const SoundResult& r : results) {
    ASSERT_TRUE(r) << r.error;
    // 2 s is 88200 frames, or 2000 ms; counting the samples of both channels would give 4000.
    EXPECT_EQ(r.sound->LengthMs(), 2000u);
    EXPECT_EQ(r.sound->channels(), 2);
  }
  Resources::SetRoots(roots);
  std::filesystem::remove_all(dir);
}

TEST_F(SoundTest, DamagedOrMissingSoundIsALoadFailureWithAReason) {
  auto bytes = ToneOgg(440, 1.0);
  // 100 bytes cannot hold the Vorbis headers, so decoding fails at the start. The name given to
  // CreateSound then leads the error text.
  bytes.resize(100);
  const SoundResult damaged = audio.CreateSound(bytes, "song");
  EXPECT_FALSE(damaged);
  EXPECT_EQ(damaged.error, "song: not an OGG Vorbis stream");
  const SoundResult missing = audio.LoadSound("Audio/no_such_sound");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("no such resource"), std::string::npos);
  EXPECT_FALSE(audio.CreateSoundFromFile("/nonexistent/file.ogg"));
}

}  // namespace
