/*
 * Answers static input queries by forwarding them to the InputSystem of the current runtime. The
 * system is looked up anew at each call and no state is kept here, so a runtime may come or go
 * between calls.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace Quorvel::Engine {

namespace {

// Null when there is no runtime or it has no input system; callers turn that into an empty answer.
const InputSystem* System() {
  return Runtime::Exists() ? Runtime::Current().GetSystem<InputSystem>() : nullptr;
}

}  // namespace

// The span views the system's own vector, so it must not be kept past the next input step, which
// adds and erases touches.
std::span<const Touch> Input::touches() {
  const InputSystem* input = System();
  return input ? std::span<const Touch>(input->touches()) : std::span<const Touch>();
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
  const auto all = touches();
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(all.size())) {
    Log::Error("Input::GetTouch(" + std::to_string(index) + ") with " + std::to_string(all.size()) +
               " touches: check Input::touchCount() first");
    return {};
  }
  return all[static_cast<std::size_t>(index)];
}

bool Input::GetPrimaryPressDown() {
  const InputSystem* input = System();
  return input && input->primaryPressDown();
}

bool Input::GetKey(KeyCode key) {
  const InputSystem* input = System();
  return input && input->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* input = System();
  return input && input->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  const InputSystem* input = System();
  return input && input->GetKeyUp(key);
}

Vector2 Input::mouseScrollDelta() {
  const InputSystem* input = System();
  return input ? input->scrollDelta() : Vector2(0, 0);
}

Vector2 Input::mouseScrollPosition() {
  const InputSystem* input = System();
  return input ? input->scrollPosition() : Vector2(0, 0);
}

}  // namespace Quorvel::Engine
