// Every event path the game's sound manager plays has a synthesised sound in the event bank.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventBank.h"
#include "engine/audio/EventSystem.h"
#include "engine/audio/OggDecoder.h"
#include "tools/songsynth/Files.h"

using namespace Quorvel::Engine;

namespace {

// The test below compares the number of paths as well as looking each one up, so an event added to
// events.json needs a line here too.
const char* const GamePaths[] = {
    "event:/SFX/Short1",          "event:/SFX/Short1_Ver2",    "event:/SFX/Short1_Ver3",
    "event:/SFX/Short1_Ver4",     "event:/SFX/Short1_Ver5",    "event:/SFX/Short1_Ver6",
    "event:/SFX/Short1_Ver7",     "event:/SFX/Short2",         "event:/SFX/Short2_Ver2",
    "event:/SFX/GunCannon",       "event:/SFX/GunCannon_Ver2", "event:/SFX/GunMachine",
    "event:/SFX/GunMachine_Ver2", "event:/SFX/ChangeGun_Ver2", "event:/SFX/GunReload",
    "event:/SFX/GunHitCoin",      "event:/SFX/SoundFireWork",  "event:/SFX/miss_shot",
    "event:/Master/button_sound", "event:/Master/star_taked"};

TEST(EffectBank, EveryGamePathHasSoundsTheBuildMadeThatDecode) {
  std::string error;
  const auto bank = EventBank::Parse(
      Quorvel::SongSynth::ReadTextFile(ASSETS_DIR "/Audio/events.json").value_or(""), error);
  ASSERT_TRUE(bank) << error;
  // The listed paths are all different, so equal counts plus a successful lookup of each leave no
  // room for an extra event in the bank.
  EXPECT_EQ(bank->events().size(), std::size(GamePaths));
  for (const char* path : GamePaths) {
    const EventDescription* event = bank->Find(path);
    ASSERT_NE(event, nullptr) << path;
    ASSERT_FALSE(event->sounds.empty()) << path;
    // Just the two GunMachine paths must loop; a looping flag on another event fails as well.
    EXPECT_EQ(event->loop, std::string(path).find("GunMachine") != std::string::npos) << path;
    for (const std::string& sound : event->sounds) {
      // The bank names its sounds without extension, relative to the generated assets folder.
      const auto file = GENERATED_ASSETS_DIR "/" + sound + ".ogg";
      const auto text = Quorvel::SongSynth::ReadTextFile(file);
      ASSERT_TRUE(text) << path << ": the build made no " << file;
      // The span views the text's own memory, so the text has to stay alive while it is decoded.
      const DecodeResult decoded = DecodeOgg(std::as_bytes(std::span(*text)));
      EXPECT_TRUE(decoded.pcm) << file << ": " << decoded.error;
    }
  }
}

TEST(EffectBank, EveryGamePathPlaysFromTheAssetRoots) {
  // With the null output the test pulls the samples itself through Render.
  AudioSystem audio(AudioOutput::Null);
  // All paths are started before anything is rendered, so their openings sound together in the one
  // buffer below.
  for (const char* path : GamePaths) EXPECT_TRUE(audio.Events().PlayOneShot(path)) << path;
  std::vector<float> out(2 * 4410);
  audio.Render(out);
  // The peak shows that the mix as a whole is audible; the return values above answer for the
  // single paths.
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.05f);
}

}  // namespace
