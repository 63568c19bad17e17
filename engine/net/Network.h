#pragma once
// Network reachability as the game asks for it: whether the device has a network interface
// that could reach the internet. It says nothing about a given server. Forcing offline (the
// call below, or TARVONA_OFFLINE=1 in the environment) makes the answer NotReachable and makes
// HttpClient fail every request without sending it, so tests and the headless game can play
// offline on a connected machine. Callable from any thread.

namespace Quorvel::Engine {

enum class NetworkReachability { NotReachable, Reachable };

class Network {
 public:
  static NetworkReachability Reachability();
  static void ForceOffline(bool offline);
  static bool IsForcedOffline();
};

}  // namespace Quorvel::Engine
