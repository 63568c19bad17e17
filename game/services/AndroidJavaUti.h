#pragma once
// What the game asks the phone directly, through the platform's bridge to its own classes.

#include <string>

namespace Quorvel {

class AndroidJavaUti {
 public:
  AndroidJavaUti() = delete;

  // The ISO country code of the mobile network the device is registered on (often two lower-case
  // letters); empty when there is none, when the bridge call fails, and on platforms without
  // the bridge (the desktop build).
  static std::string GetNetworkCountryISO();
};

}  // namespace Quorvel
