#pragma once
// Frame time, written by Runtime::Step from the time its caller passes in; never a clock.

namespace Quorvel::Engine {

struct Time {
  static inline float deltaTime = 0;  // seconds of the current frame
  static inline double time = 0;      // seconds since the runtime started, at this frame's start
  static inline long frameCount = 0;  // frames stepped so far, this one included
};

}  // namespace Quorvel::Engine
