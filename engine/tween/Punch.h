#pragma once
// The shape of a punch: a swing out along the punch, then ever smaller swings back and forth
// that settle at the start.

namespace Quorvel::Engine {

// Fraction of the punch vector to add to the start value at progress t (0..1, clamped).
// `swings` counts the half swings over the whole punch (at least 1): the first reaches the full
// punch, each later one is smaller by an equal step. Swings against the punch's direction are
// scaled by `elasticity` (0..1, clamped): 0 never goes behind the start, 1 swings back fully.
float PunchOffset(float t, int swings, float elasticity);

// Half swings of a punch lasting `duration` seconds with `vibrato` swings a second.
int PunchSwings(float duration, int vibrato);

}  // namespace Quorvel::Engine
