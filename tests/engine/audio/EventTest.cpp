/*
 * Plays named sound events from a JSON bank and checks them by ear, so to speak, through the peak
 * level of the rendered output. The fixture writes short tones into a temporary folder, makes that
 * folder the resource root and loads the bank, so that event paths lead to real files. Tests then
 * play events as one-shots, as held instances or through an emitter component. They move sound
 * time on by rendering audio or by stepping a runtime that has the audio frame system, and count
 * the one-shots again once the event system has been updated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/Channel.h"
#include "engine/audio/EventBank.h"
#include "engine/audio/EventEmitter.h"
#include "engine/audio/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Resources.h"

using namespace Quorvel::Engine;
using AudioTestSupport::LogRecorder;
using AudioTestSupport::LoopbackTest;
using AudioTestSupport::ToneOgg;

namespace {

// Short1 names two sounds of equal length, so the tests hold whichever one is played. Broken is
// well formed but names a sound that SetUp does not write, so the bank loads and the failure comes
// when the event is used.
constexpr const char* Bank = R"({"events": {
  "event:/SFX/Short1": {"sounds": ["Audio/short_a", "Audio/short_b"], "volume": 0.8},
  "event:/SFX/GunMachine": {"sounds": ["Audio/long"], "loop": true},
  "event:/SFX/Broken": {"sounds": ["Audio/missing"]}
}})";

// Sounds as resources in a folder of their own, for the bank to name.
class EventTest : public LoopbackTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side from writing to, and deleting,
    // each other's folder.
    m_dir =
        std::filesystem::temp_directory_path() / ("tarvona-events-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir / "Audio");
    Write("short_a", ToneOgg(880, 0.1));
    Write("short_b", ToneOgg(660, 0.1));
    Write("long", ToneOgg(440, 0.5));
    // The roots are static state that outlives the fixture. They are kept here for TearDown to put
    // back, or later tests would look for resources in a deleted folder.
    m_roots = Resources::Roots();
    Resources::SetRoots({m_dir});
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the roots
    // and the folder are cleaned up either way.
    ASSERT_TRUE(audio.Events().LoadBank(Bank));
  }
  void TearDown() override {
    Resources::SetRoots(m_roots);
    std::filesystem::remove_all(m_dir);
  }
  // Takes the name without its extension, as the bank writes it. The temporary stream is closed at
  // the end of the statement, so the file is complete before anything reads it.
  void Write(const std::string& name, const std::vector<std::byte>& bytes) {
    std::ofstream(m_dir / "Audio" / (name + ".ogg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  EventSystem& events() { return audio.Events(); }

 private:
  std::filesystem::path m_dir;
  std::vector<std::filesystem::path> m_roots;
};

TEST_F(EventTest, OneShotIsHeardAndFreedWhenItEnds) {
  EXPECT_TRUE(events().PlayOneShot("event:/SFX/Short1"));
  EXPECT_EQ(events().SoundingOneShots(), 1u);
  EXPECT_GT(RenderPeak(0.05), 0.05f);
  // With the 0.05 s above, 0.25 s has been rendered, well past the end of the 0.1 s tone, so
  // Update finds a finished sound to free.
  RenderPeak(0.2);
  events().Update();
  EXPECT_EQ(events().SoundingOneShots(), 0u);
}

TEST_F(EventTest, UnknownPathOrUnreadableSoundIsLoggedOnceAndPlaysNothing) {
  LogRecorder log;
  // Three rounds ask for the unknown path six times, through two different calls, and for the
  // unreadable sound three times, yet each may be logged only once.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(events().PlayOneShot("event:/SFX/Nowhere"));
    EXPECT_FALSE(events().PlayOneShot("event:/SFX/Broken"));
    EXPECT_FALSE(events().CreateInstance("event:/SFX/Nowhere").valid());
  }
  EXPECT_EQ(log.Count("event:/SFX/Nowhere"), 1u);
  EXPECT_EQ(log.Count("Audio/missing"), 1u);
  EXPECT_EQ(RenderPeak(0.1), 0.0f);
}

TEST_F(EventTest, InstanceStartsStopsAndLoopsUntilStopped) {
  EventInstance machine = events().CreateInstance("event:/SFX/GunMachine");
  ASSERT_TRUE(machine.valid());
  EXPECT_FALSE(machine.IsPlaying());
  machine.Start();
  RenderPeak(1.2);  // more than twice its length
  EXPECT_TRUE(machine.IsPlaying());
  machine.Stop();
  EXPECT_FALSE(machine.IsPlaying());
  EXPECT_EQ(RenderPeak(0.1), 0.0f);
  // A default-constructed instance has no event behind it; starting it must do nothing rather than
  // crash.
  EventInstance empty;
  empty.Start();
  EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(EventTest, ReleasedInstanceFinishesItsSoundThenIsFreed) {
  EventInstance shot = events().CreateInstance("event:/SFX/Short1");
  shot.Start();
  // Release empties the handle at once but does not cut the sound off: what was started now counts
  // as a one-shot and is freed like one.
  shot.Release();
  EXPECT_FALSE(shot.valid());
  EXPECT_EQ(events().SoundingOneShots(), 1u);
  EXPECT_GT(RenderPeak(0.05), 0.05f);
  RenderPeak(0.2);
  events().Update();
  EXPECT_EQ(events().SoundingOneShots(), 0u);
}

TEST_F(EventTest, EmitterPlaysItsEventAndStopsWhenDisabled) {
  Runtime runtime;
  runtime.AddSystem(FrameStage::Dispatch, std::make_unique<AudioFrameSystem>(audio));
  GameObject* object = GameObject::Create("Sfx");
  auto* emitter = object->AddComponent<EventEmitter>();
  emitter->Event = "event:/SFX/GunMachine";
  emitter->Play();
  runtime.Step(0.25f);
  EXPECT_TRUE(emitter->IsPlaying());
  // The event loops, so it would not end by itself; deactivating the object has to reach the
  // emitter and stop it.
  object->SetActive(false);
  EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(EventTest, FrameSystemAdvancesLoopbackTimeAndFreesOneShots) {
  Runtime runtime;
  runtime.AddSystem(FrameStage::Dispatch, std::make_unique<AudioFrameSystem>(audio));
  auto sound = audio.LoadSound("Audio/long");
  auto channel = audio.Play(sound.sound, audio.GetChannelGroup("song"), false);
  EXPECT_TRUE(events().PlayOneShot("event:/SFX/Short1"));
  // Fifteen steps of 1/60 s make 0.25 s, so the song should stand near 250 ms. The 0.1 s one-shot
  // is over by then and is freed without the test calling Update itself.
  for (int i = 0; i < 15; ++i) runtime.Step(1.0f / 60);
  EXPECT_NEAR(channel->PositionMs(), 250, 25);
  EXPECT_EQ(events().SoundingOneShots(), 0u);
}

TEST(EventBank, ReadsDefaultsAndRefusesMalformedBanks) {
  std::string error;
  const auto bank = EventBank::Parse(R"({"events": {"event:/A": {"sounds": ["Audio/a"]}}})", error);
  ASSERT_TRUE(bank) << error;
  const EventDescription* a = bank->Find("event:/A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->volume, 1.0f);
  EXPECT_FALSE(a->loop);
  EXPECT_EQ(bank->Find("event:/B"), nullptr);

  // In order: text that is not JSON, a root that is not an object, no "events" key, sounds that
  // are not a list, a sound that is not a string, and a volume that is not a number.
  for (const char* text :
       {"not json", "[]", R"({"evnts": {}})", R"({"events": {"event:/A": {"sounds": "Audio/a"}}})",
        R"({"events": {"event:/A": {"sounds": [3]}}})",
        R"({"events": {"event:/A": {"volume": "loud"}}})"}) {
    EXPECT_FALSE(EventBank::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(EventEmitter, WithoutAnAudioSystemSaysHowToFixItOnce) {
  LogRecorder log;
  Runtime runtime;
  auto* emitter = GameObject::Create("Sfx")->AddComponent<EventEmitter>();
  emitter->Event = "event:/SFX/Short1";
  emitter->Play();
  // Played twice so that the log count below can tell one message in all from one message for each
  // call.
  emitter->Play();
  EXPECT_FALSE(emitter->IsPlaying());
  EXPECT_EQ(log.Count("create an AudioSystem first"), 1u);
}

}  // namespace
