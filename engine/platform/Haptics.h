#pragma once
// The device's vibration: one pulse of a given length and strength. On a phone it is the
// vibration motor, on the desktop a rumbling controller if one is attached (SDL's haptic
// device 0); with no such device a pulse does nothing. Tests install their own device to read
// the pulses. Main thread only.

#include <functional>

namespace Quorvel::Engine {

struct HapticPulse {
  int durationMs = 0;
  int strength = 0;  // 1 (faintest) to 255 (strongest), as phones take it; clamped to that range

  friend bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

class Haptics {
 public:
  using Device = std::function<void(const HapticPulse&)>;

  // A pulse without length or strength is not played.
  static void Play(const HapticPulse& pulse);
  // Replaces where pulses go; an empty device restores the platform's own. Returns the previous.
  static Device SetDevice(Device device);
};

}  // namespace Quorvel::Engine
