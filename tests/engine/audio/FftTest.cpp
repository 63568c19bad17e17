/*
 * Checks the spectrum analysis against tones whose place in the spectrum can be worked out by
 * hand. A unit attached to a channel group analyses what the group plays, so those tests start a
 * tone and render some of it before they ask for a spectrum. The other tests hand samples straight
 * to the unit, or look at window sizes and window shapes alone. With a window of n samples, bin k
 * stands for k * sampleRate / n Hz.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/Channel.h"
#include "engine/audio/ChannelGroup.h"
#include "engine/audio/FftUnit.h"

using namespace Quorvel::Engine;
using AudioTestSupport::LoopbackTest;
using AudioTestSupport::Tone;

namespace {

// Index of the loudest bin. The lowest index wins a tie, and an empty spectrum gives 0.
int PeakBin(const Spectrum& spectrum) {
  return static_cast<int>(std::max_element(spectrum.bins.begin(), spectrum.bins.end()) -
                          spectrum.bins.begin());
}

class FftTest : public LoopbackTest {
 protected:
  ChannelGroup& group = audio.GetChannelGroup("UploaderPlayback");
};

TEST_F(FftTest, A440ToneFallsInItsBinWithEveryWindow) {
  auto sound = audio.CreateSound(Tone(440, 3, 1.0), "a440");
  ASSERT_TRUE(sound) << sound.error;
  auto channel = audio.Play(sound.sound, group, false);
  // At 44100 Hz this is 22050 samples, enough to fill even the 4096 window with tone.
  RenderPeak(0.5);
  for (const FftWindow window : {FftWindow::Rectangle, FftWindow::Triangle, FftWindow::Hamming,
                                 FftWindow::Hann, FftWindow::Blackman, FftWindow::BlackmanHarris}) {
    for (const int size : {1024, 4096}) {
      FftUnit fft(window, size);
      fft.Attach(group);
      const Spectrum& spectrum = fft.GetSpectrum();
      ASSERT_EQ(spectrum.numChannels, 1);
      ASSERT_EQ(spectrum.length, size / 2);
      // At 44100 Hz, 440 * 1024 / 44100 is 10.2, which gives bin 10; with 4096 samples it is 40.9,
      // which gives bin 41.
      const int expected = static_cast<int>(std::lround(440.0 * size / audio.sampleRate()));
      EXPECT_EQ(PeakBin(spectrum), expected)
          << "window " << static_cast<int>(window) << " size " << size;
      // The tone lies between two bin centres, so part of its level goes to the neighbouring bins,
      // and by a different amount for each window. Hence a loose lower limit instead of an exact
      // value.
      EXPECT_GT(spectrum.bins[static_cast<std::size_t>(expected)], 0.3f);
    }
  }
}

TEST_F(FftTest, FullScaleSineOnABinCentreReadsOne) {
  FftUnit fft(FftWindow::Hann, 1024);
  // This is 1378.125 Hz, at which exactly 32 cycles fit into the 1024 samples. The level therefore
  // stays in bin 32 and its close neighbours, and a far bin such as 100 reads almost nothing.
  const double hz = 32.0 * 44100 / 1024;  // bin 32
  std::vector<float> samples(1024);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 44100));
  }
  Spectrum spectrum;
  fft.Analyse(samples, spectrum);
  EXPECT_NEAR(spectrum.bins[32], 1.0f, 0.02f);
  EXPECT_LT(spectrum.bins[100], 0.01f);
}

TEST_F(FftTest, SilentOrPausedGroupHasNoChannels) {
  FftUnit fft(FftWindow::Hamming, 1024);
  EXPECT_EQ(fft.GetSpectrum().numChannels, 0);  // not attached
  fft.Attach(group);
  EXPECT_EQ(fft.GetSpectrum().numChannels, 0);  // nothing playing
  auto sound = audio.CreateSound(Tone(440, 2), "tone");
  auto channel = audio.Play(sound.sound, group, false);
  RenderPeak(0.1);
  EXPECT_EQ(fft.GetSpectrum().numChannels, 1);
  // The unit has just reported one channel, so the 0 below shows that a paused group does not go
  // on returning its last spectrum.
  group.SetPaused(true);
  EXPECT_EQ(fft.GetSpectrum().numChannels, 0);
}

TEST(FftUnit, AcceptsPowersOfTwoFrom128To8192Only) {
  AudioTestSupport::LogRecorder log;
  FftUnit fft;
  const std::pair<int, bool> cases[] = {{64, false},  {127, false}, {128, true},   {1000, false},
                                        {2048, true}, {8192, true}, {16384, false}};
  // The refused sizes are 64, 127, 1000 and 16384, hence four log lines. 16384 comes after 8192,
  // so the final size also shows that a refusal leaves the earlier setting in place.
  for (const auto& [size, accepted] : cases) {
    EXPECT_EQ(fft.SetWindowSize(size), accepted) << size;
  }
  EXPECT_EQ(fft.windowSize(), 8192);
  EXPECT_EQ(log.Count("power of two"), 4u);
}

TEST(FftWindow, CoefficientsAtTheEdgesAndCentre) {
  struct Case {
    FftWindow window;
    float edge;
    float centre;
  };
  const Case cases[] = {{FftWindow::Rectangle, 1, 1},   {FftWindow::Triangle, 0, 1},
                        {FftWindow::Hamming, 0.08f, 1}, {FftWindow::Hann, 0, 1},
                        {FftWindow::Blackman, 0, 1},    {FftWindow::BlackmanHarris, 6e-5f, 1}};
  for (const Case& c : cases) {
    // An odd length has a true middle: of 129 coefficients, index 64 has 64 on either side, so the
    // peak of the window can be read directly.
    const auto w = MakeWindow(c.window, 129);
    EXPECT_NEAR(w.front(), c.edge, 1e-4) << static_cast<int>(c.window);
    EXPECT_NEAR(w.back(), c.edge, 1e-4) << static_cast<int>(c.window);
    EXPECT_NEAR(w[64], c.centre, 1e-4) << static_cast<int>(c.window);
  }
}

}  // namespace
