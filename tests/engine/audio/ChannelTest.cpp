/*
 * Checks playback channels by mixing sound into memory and comparing loudness and position with
 * the amount rendered. Playback time advances through RenderPeak rather than a real clock, so each
 * test controls exactly how much sound has passed. Positions after playing are compared within
 * SlackMs, while those read after a seek or during a pause are mostly expected to be exact.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/Channel.h"
#include "engine/audio/ChannelGroup.h"

using namespace Quorvel::Engine;
using AudioTestSupport::LoopbackTest;
using AudioTestSupport::Tone;

namespace {

// One mixer update of slack: OpenAL Soft moves positions in whole updates.
constexpr unsigned SlackMs = 25;

// The fixture is built anew for each test, so a volume or pause left on the group does not reach
// the next one.
class ChannelTest : public LoopbackTest {
 protected:
  std::unique_ptr<Channel> PlayTone(double seconds, bool paused = false) {
    auto sound = audio.CreateSound(Tone(440, seconds), "tone");
    EXPECT_TRUE(sound) << sound.error;
    return audio.Play(sound.sound, group, paused);
  }
  // Refers to a group obtained from `audio`, which is a base class member and therefore already
  // built at this point.
  ChannelGroup& group = audio.GetChannelGroup("UploaderPlayback");
};

TEST_F(ChannelTest, StartsPausedAtZeroOrPlayingAndIsHeard) {
  auto paused = PlayTone(3, true);
  EXPECT_TRUE(paused->IsPlaying());
  EXPECT_TRUE(paused->Paused());
  // Rendering while paused must give silence and also leave the position at zero, which the next
  // check confirms.
  EXPECT_EQ(RenderPeak(0.3), 0.0f);
  EXPECT_EQ(paused->PositionMs(), 0u);
  EXPECT_EQ(paused->LengthMs(), 3000u);

  paused->SetPaused(false);
  EXPECT_GT(RenderPeak(0.3), 0.1f);
  EXPECT_NEAR(paused->PositionMs(), 300, SlackMs);
}

TEST_F(ChannelTest, PitchMovesThePositionThatManyTimesAsFast) {
  for (const float pitch : {0.5f, 1.0f, 1.4f}) {
    auto channel = PlayTone(5);
    channel->SetPitch(pitch);
    // Two rendered seconds should move the position to 1000, 2000 and 2800 ms for the three
    // pitches, all well inside the five-second tone.
    RenderPeak(2.0);
    EXPECT_NEAR(channel->PositionMs(), 2000 * pitch, SlackMs) << "pitch " << pitch;
  }
}

TEST_F(ChannelTest, SeekThenPositionReadsBackTheSeek) {
  auto channel = PlayTone(5, true);
  channel->SetPositionMs(1234);
  // Read before anything is mixed, so the seek itself must update the position.
  EXPECT_EQ(channel->PositionMs(), 1234u);
  channel->SetPaused(false);
  RenderPeak(0.5);
  // 1234 ms from the seek plus 500 ms rendered gives 1734.
  EXPECT_NEAR(channel->PositionMs(), 1734, SlackMs);
  channel->SetPositionMs(60000);  // past the end: the last sample
  EXPECT_NEAR(channel->PositionMs(), 5000, 1);
}

TEST_F(ChannelTest, PauseOfChannelOrGroupHoldsThePosition) {
  auto channel = PlayTone(5);
  RenderPeak(0.5);
  channel->SetPaused(true);
  const unsigned held = channel->PositionMs();
  EXPECT_EQ(RenderPeak(1.0), 0.0f);
  EXPECT_EQ(channel->PositionMs(), held);

  channel->SetPaused(false);
  group.SetPaused(true);
  RenderPeak(1.0);
  EXPECT_EQ(channel->PositionMs(), held);
  // The group's pause silences the channel without changing the channel's own flag, so releasing
  // the group is enough to resume.
  EXPECT_FALSE(channel->Paused());
  group.SetPaused(false);
  RenderPeak(0.5);
  EXPECT_NEAR(channel->PositionMs(), held + 500, SlackMs);
}

TEST_F(ChannelTest, EndsAtItsLengthUnlessLoopingAndStopReadsZero) {
  auto once = PlayTone(0.2);
  auto looping = PlayTone(0.2);
  looping->SetLooping(true);
  // Longer than two rounds of the 200 ms tone: the single play has ended, while the looping one
  // has wrapped and must read below 200.
  RenderPeak(0.5);
  EXPECT_FALSE(once->IsPlaying());
  // A channel that ran out stays at its end, unlike a stopped one, which reads zero.
  EXPECT_EQ(once->PositionMs(), once->LengthMs());
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_LT(looping->PositionMs(), 200u);

  looping->Stop();
  EXPECT_FALSE(looping->IsPlaying());
  EXPECT_EQ(looping->PositionMs(), 0u);
  looping->SetPositionMs(100);  // a seek brings a stopped channel back
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_EQ(looping->PositionMs(), 100u);
}

TEST_F(ChannelTest, ChannelAndGroupVolumesMultiply) {
  auto channel = PlayTone(5);
  const float full = RenderPeak(0.3);
  channel->SetVolume(0.5f);
  group.SetVolume(0.5f);
  RenderPeak(0.05);  // the mixer ramps gain changes over one update
  // Half times half leaves a quarter of the full peak, with a tolerance of 5 percent of that full
  // peak.
  EXPECT_NEAR(RenderPeak(0.3), full * 0.25f, full * 0.05f);
  group.SetVolume(0);
  RenderPeak(0.05);
  EXPECT_EQ(RenderPeak(0.3), 0.0f);
}

TEST_F(ChannelTest, RefusedPitchKeepsTheOldOneAndSaysHowToFixIt) {
  AudioTestSupport::LogRecorder log;
  auto channel = PlayTone(1);
  channel->SetPitch(1.2f);
  // The refused value must leave 1.2 in force and log exactly one message.
  channel->SetPitch(0);
  EXPECT_FLOAT_EQ(channel->Pitch(), 1.2f);
  EXPECT_EQ(log.Count("0.01 or more"), 1u);
}

TEST_F(ChannelTest, DestroyingAChannelSilencesItAndLeavesItsGroup) {
  auto channel = PlayTone(5);
  EXPECT_EQ(group.ChannelCount(), 1u);
  // Only the channel is released; the group stays and must no longer count it.
  channel.reset();
  EXPECT_EQ(group.ChannelCount(), 0u);
  EXPECT_EQ(RenderPeak(0.2), 0.0f);
}

}  // namespace
