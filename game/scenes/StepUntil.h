#pragma once
// Headless runs step frames at a fixed frame time, far faster than real time. While they wait
// for another thread (a download, a server check) they also let real time pass.

#include <chrono>
#include <functional>

namespace Quorvel::Engine {
class Runtime;
}

namespace Quorvel {

// Steps until `done` is true or `limit` of wall-clock time has passed, sleeping a millisecond
// between frames. Returns whether `done` became true.
bool StepUntil(Engine::Runtime& runtime, float frameTime, const std::function<bool()>& done,
               std::chrono::milliseconds limit);

}  // namespace Quorvel
