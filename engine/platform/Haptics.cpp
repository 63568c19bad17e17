/*
 * Sends a vibration pulse to the installed device function or, when that is empty, to an SDL
 * haptic device. Pulses without length or strength stop before either, and strength is capped
 * first, so both receive the same values.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Quorvel::Engine {

namespace {

constexpr int kStrongestPulse = 255;

// SDL's first haptic device, opened on the first pulse; absent when there is none.
class SdlRumble {
 public:
  SdlRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Remembered apart from the device because SDL counts subsystem starts: a successful start
    // needs its own quit even when no device could be opened.
    m_initialised = true;
    if (SDL_NumHaptics() < 1) return;
    m_haptic = SDL_HapticOpen(0);
    if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0) {
      Log::Info(std::string("Haptics: the device cannot rumble: ") + SDL_GetError());
      SDL_HapticClose(m_haptic);
      m_haptic = nullptr;
    }
  }
  ~SdlRumble() {
    if (m_haptic) SDL_HapticClose(m_haptic);
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  void Play(const HapticPulse& pulse) {
    if (!m_haptic) return;
    // SDL takes strength as 0 to 1, so 51 becomes 0.2 and 255 becomes 1.
    const float strength = static_cast<float>(pulse.strength) / kStrongestPulse;
    SDL_HapticRumblePlay(m_haptic, strength, static_cast<Uint32>(pulse.durationMs));
  }

 private:
  bool m_initialised = false;
  SDL_Haptic* m_haptic = nullptr;
};

void PlayOnPlatformDevice(const HapticPulse& pulse) {
  // Built by the first pulse that gets here and kept until exit, so the device search runs once,
  // whatever it finds.
  static SdlRumble rumble;
  rumble.Play(pulse);
}

Haptics::Device& CurrentHapticDevice() {
  static Haptics::Device device;
  return device;
}

}  // namespace

void Haptics::Play(const HapticPulse& pulse) {
  if (pulse.durationMs <= 0 || pulse.strength <= 0) return;
  const HapticPulse clamped{pulse.durationMs, std::min(pulse.strength, kStrongestPulse)};
  if (const Device& device = CurrentHapticDevice()) {
    device(clamped);
  } else {
    PlayOnPlatformDevice(clamped);
  }
}

Haptics::Device Haptics::SetDevice(Device device) {
  return std::exchange(CurrentHapticDevice(), std::move(device));
}

}  // namespace Quorvel::Engine
