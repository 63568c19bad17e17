#pragma once
// The gun models' frames, drawn by code: a wide tapered hull on a base plate with one or two
// thick barrels, seen from behind, a lit bore at the muzzle, inside a soft glow, with a muzzle
// flash when it fires. The glow fades to nothing before the frame's edges, so nothing of the
// frame shows but the gun. Frames are light and shade only; a skin's tint gives them their
// colour. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Quorvel::Tarvona {

// The shape of one gun, in pixels of a square frame.
struct GunLook {
  int barrels = 1;
  float bodyHalfWidth = 56;
  float barrelLength = 54;
  float barrelHalfWidth = 16;
};

struct GunPose {
  float recoil = 0;  // pixels the barrels are pushed back
  float flash = 0;   // muzzle flash, 0 (none) to 1 (full)
  float glow = 1;    // strength of the halo
};

struct GunFrameMask {
  int size = 0;
  // Per pixel, row 0 at the top, each 0..1: halo, hull and barrel cover, their light (rims and
  // the barrel's core), muzzle flash.
  std::vector<float> glow, body, light, flash;
};

inline constexpr int GunFrameSize = 160;

GunFrameMask DrawGunMask(const GunLook& look, const GunPose& pose, int size = GunFrameSize);
std::shared_ptr<Engine::Sprite> PaintGunFrame(const GunFrameMask& mask, float pixelsPerUnit);

}  // namespace Quorvel::Tarvona
