#pragma once
// Pictures drawn by code: white shapes with anti-aliased edges, tinted by whoever draws them
// (an image's or sprite renderer's colour). Each call makes a new sprite; callers that reuse
// a picture keep it. Sizes are in pixels.

#include <memory>

#include "engine/render/Sprite.h"

namespace Quorvel::Engine::Pictures {

// A panel with rounded corners, sliced so it stretches to any size without blurring its
// corners. With `outline` > 0 only a border of that width is drawn.
std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, float outline = 0);
std::shared_ptr<Sprite> Circle(int diameter);
std::shared_ptr<Sprite> Ring(int diameter, float thickness);
// A soft round glow, opaque at the centre and fading to nothing at the edge; `falloff`
// above 1 makes the core tighter.
std::shared_ptr<Sprite> Glow(int diameter, float falloff = 2);
// A rectangle that fades out towards its left and right edges (light streaks, beams).
std::shared_ptr<Sprite> SoftBar(int width, int height);
std::shared_ptr<Sprite> Star(int size, int points = 5, float innerRatio = 0.45f);
std::shared_ptr<Sprite> Heart(int size);
std::shared_ptr<Sprite> PlayIcon(int size);
std::shared_ptr<Sprite> PauseIcon(int size);
std::shared_ptr<Sprite> CheckIcon(int size);
std::shared_ptr<Sprite> CrossIcon(int size);
std::shared_ptr<Sprite> KeyIcon(int size);
std::shared_ptr<Sprite> MusicNoteIcon(int size);
// A record disc: an outer disc with a ring groove and a hole in the middle.
std::shared_ptr<Sprite> Disc(int size);
// Vertical colour ramp, `top` at the top row (backgrounds, skies).
std::shared_ptr<Sprite> VerticalGradient(int width, int height, Color top, Color bottom);
// A square grid of lines on transparent ground, for floors and road surfaces.
std::shared_ptr<Sprite> Grid(int size, int cells, float lineWidth);

}  // namespace Quorvel::Engine::Pictures
