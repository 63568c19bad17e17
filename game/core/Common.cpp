/*
 * Passes messages to the engine log at their level, first adding the object's name to a warning
 * that has one.
 */
#include "game/core/Common.h"

namespace Quorvel::Common {

namespace {
std::string WithContext(std::string_view message, const Engine::GameObject* context) {
  std::string text(message);
  // "No target" for an object named Gun becomes "No target (Gun)"; null adds nothing.
  if (context) text += " (" + context->name + ")";
  return text;
}
}  // namespace

void Log(std::string_view message) { Engine::Log::Info(message); }

void LogWarning(std::string_view message, const Engine::GameObject* context) {
  Engine::Log::Warning(WithContext(message, context));
}

void LogError(std::string_view message) { Engine::Log::Error(message); }

void Warning(bool condition, std::string_view message, const Engine::GameObject* context) {
  if (!condition) LogWarning(message, context);
}

void Assert(bool condition, std::string_view message) {
  // Only logs, so the caller carries on after a failure.
  if (!condition) Engine::Log::Error("Assertion failed: " + std::string(message));
}

}  // namespace Quorvel::Common
