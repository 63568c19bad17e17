#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "game/gameplay/GunModelPictures.h"

namespace Quorvel::Tarvona {
namespace {

// The gun stands on the road with its frame around it: any light left at the frame's edge shows
// as a box behind the gun.
TEST(GunModelPictures, FramesAreClearOutsideTheGunAndItsGlow) {
  const GunLook looks[] = {{1, 56, 54, 16}, {2, 54, 50, 12}, {1, 66, 44, 21}, {1, 46, 66, 12}};
  const GunPose poses[] = {{0, 0, 1}, {10, 1, 1.3f}};
  for (const GunLook& look : looks) {
    for (const GunPose& pose : poses) {
      const auto sprite = PaintGunFrame(DrawGunMask(look, pose), 56);
      const Engine::Texture2D& texture = *sprite->texture();
      const int size = texture.width();
      int edgeAlpha = 0;
      int opaque = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          const int alpha = texture.GetPixel(x, y).a;
          const int edge = std::min({x, y, size - 1 - x, size - 1 - y});
          if (edge < 4) edgeAlpha = std::max(edgeAlpha, alpha);
          if (alpha == 255) ++opaque;
        }
      }
      EXPECT_EQ(edgeAlpha, 0) << "barrels " << look.barrels << ", hull " << look.bodyHalfWidth;
      EXPECT_GT(opaque, size * size / 10) << "the gun itself is solid";
    }
  }
}

}  // namespace
}  // namespace Quorvel::Tarvona
