/*
 * Checks which pulses reach a haptic device that records them, and that playing a pulse with no
 * device set simply returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Haptics.h"

using namespace Quorvel::Engine;

namespace {

TEST(Haptics, PulsesReachTheDeviceClampedAndEmptyOnesAreDropped) {
  std::vector<HapticPulse> played;
  const auto previous = Haptics::SetDevice([&](const HapticPulse& p) { played.push_back(p); });
  Haptics::Play({30, 60});
  Haptics::Play({30, 900});
  Haptics::Play({0, 60});
  Haptics::Play({30, 0});
  // The recorder refers to the local vector, so it has to be unhooked before that vector goes
  // away.
  Haptics::SetDevice(previous);
  EXPECT_EQ(played, (std::vector<HapticPulse>{{30, 60}, {30, 255}}));
}

TEST(Haptics, WithoutAHapticDeviceAPulseDoesNothing) {
  Haptics::SetDevice({});
  Haptics::Play({30, 60});
  SUCCEED();
}

}  // namespace
