// Decoding a three-minute song (two bundled songs chained into one OGG stream, as the build
// made them) and one 1024-point spectrum.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/FftUnit.h"
#include "engine/audio/OggDecoder.h"
#include "engine/storage/Resources.h"

using namespace Quorvel::Engine;

namespace {

// storm_runner and sunny_bounce last 177 s together.
std::vector<std::byte> ThreeMinuteSong() {
  // Joins the raw OGG bytes of both songs without decoding them. If either song is missing the
  // result is empty, so the benchmark reports an error instead of timing a shorter song.
  std::vector<std::byte> chained;
  for (const char* stem : {"Music/storm_runner", "Music/sunny_bounce"}) {
    const auto bytes = Resources::LoadBytes(stem, {".ogg"});
    if (!bytes) return {};
    chained.insert(chained.end(), bytes->begin(), bytes->end());
  }
  return chained;
}

void BM_DecodeThreeMinuteSong(benchmark::State& state) {
  const auto song = ThreeMinuteSong();
  if (song.empty()) {
    state.SkipWithError("the bundled songs are missing: build the generated_audio target");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    const DecodeResult decoded = DecodeOgg(song);
    // Song length is frames over sample rate, so it does not depend on the channel count.
    seconds = static_cast<double>(decoded.pcm->frames()) / decoded.pcm->sampleRate;
    benchmark::DoNotOptimize(decoded.pcm->samples.data());
  }
  state.counters["song_seconds"] = seconds;
  // kIsRate divides the value by the measured time: 177 s of song decoded 10 times in 5 s gives
  // 177 * 10 / 5 = 354 times real time.
  state.counters["x_realtime"] = benchmark::Counter(
      seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeThreeMinuteSong)->Unit(benchmark::kMillisecond);

void BM_Fft1024(benchmark::State& state) {
  FftUnit fft(FftWindow::Hamming, 1024);
  std::vector<float> samples(1024);
  // The tone is filled in before the loop so that std::sin is not timed. At 440 Hz and 44100
  // samples a second, 1024 samples hold about 10.2 periods, so the tone falls between two bins.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 44100));
  }
  Spectrum spectrum;
  for (auto _ : state) {
    fft.Analyse(samples, spectrum);
    benchmark::DoNotOptimize(spectrum.bins.data());
  }
}
BENCHMARK(BM_Fft1024)->Unit(benchmark::kMicrosecond);

}  // namespace
