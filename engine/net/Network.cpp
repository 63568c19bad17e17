/*
 * Combines a process-wide offline flag with a scan of the machine's network interfaces. The flag
 * is tested first, so nothing is scanned while it is set, and being atomic it can be changed and
 * read from different threads.
 */
#include "engine/net/Network.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#if __has_include(<ifaddrs.h>)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#define TARVONA_HAS_IFADDRS 1
#endif

namespace Quorvel::Engine {

namespace {

std::atomic<bool>& Forced() {
  // The environment is read once, at first use, so changing the variable later has no effect;
  // ForceOffline still does.
  static std::atomic<bool> forced = [] {
    const char* env = std::getenv("TARVONA_OFFLINE");
    return env && std::strcmp(env, "1") == 0;
  }();
  return forced;
}

// An interface that is up, not the loopback, and has an internet address.
bool HasNetworkInterface() {
#ifdef TARVONA_HAS_IFADDRS
  ifaddrs* list = nullptr;
  // If the interfaces cannot be listed, the answer leans towards reachable, as on platforms
  // without this call.
  if (::getifaddrs(&list) != 0) return true;
  bool found = false;
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
            (family == AF_INET || family == AF_INET6);
  }
  ::freeifaddrs(list);
  return found;
#else
  return true;
#endif
}

}  // namespace

NetworkReachability Network::Reachability() {
  if (IsForcedOffline() || !HasNetworkInterface()) return NetworkReachability::NotReachable;
  return NetworkReachability::Reachable;
}

void Network::ForceOffline(bool offline) { Forced() = offline; }

bool Network::IsForcedOffline() { return Forced(); }

}  // namespace Quorvel::Engine
