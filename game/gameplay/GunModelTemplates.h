#pragma once
// The gun models: templates at "GunTarget/<model name>" for the models the gun list names
// ("default_gun", "twin_spark", "bulwark", "tempest"). Each is a picture with a frame animator
// that plays "idle" (a slow glow) and "attack" (recoil with a muzzle flash) and wears one skin
// per theme colour slot, named by GunSkinNames. A model name without a template loads nothing,
// and the gun falls back to pulsing its barrel.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Quorvel::Tarvona {

// How much nearer than it stands a gun model sorts (world units, negative): in front of the road
// and of the bar of a long note just behind it. The muzzle's glow sorts with it.
inline constexpr float GunModelDepthBias = -3;

// "slot_0", "slot_1", ...: the skin of each theme colour slot.
std::vector<std::string> GunSkinNames(std::size_t slotCount);

// Registers the templates not yet registered; their frames are drawn when a model is first made
// and then kept for later games; a skin is the tint of its slot colour.
void RegisterGunModelTemplates(const std::vector<Engine::Color>& slotColors);

}  // namespace Quorvel::Tarvona
