/*
 * Checks that forcing the network offline makes it unreachable, and that lifting this restores
 * whatever reachability the machine had before.
 */
#include <gtest/gtest.h>

#include "engine/net/Network.h"

using namespace Quorvel::Engine;

namespace {

TEST(Network, ForcingOfflineMakesTheNetworkUnreachable) {
  const auto detected = Network::Reachability();
  Network::ForceOffline(true);
  EXPECT_TRUE(Network::IsForcedOffline());
  EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
  Network::ForceOffline(false);
  EXPECT_EQ(Network::Reachability(), detected);
}

}  // namespace
