/*
 * Sets up a picture and input around a runtime, then drives its frames. Open makes a render
 * device, in memory or for a window, installs the render system and then the UI that draws through
 * it, and queues the screenshots. With a window, SDL events pass through SdlInput into the
 * runtime's input system. After Open, an empty m_window is what marks a display as headless, and
 * Run picks its loop by it.
 */
#include "apps/tarvona/AppDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UISystem.h"

namespace Quorvel::Tarvona {

using namespace Engine;

std::optional<std::vector<ScreenshotRequest>> ParseScreenshotRequests(
    const std::vector<std::string>& texts) {
  std::vector<ScreenshotRequest> requests;
  for (const std::string& text : texts) {
    auto request = ParseScreenshotRequest(text);
    if (!request) {
      std::fprintf(stderr, "--screenshot wants FILE@SECONDS, got '%s'\n", text.c_str());
      return std::nullopt;
    }
    requests.push_back(*request);
  }
  return requests;
}

std::unique_ptr<AppDisplay> AppDisplay::Open(Runtime& runtime, const DisplayOptions& options) {
  std::unique_ptr<AppDisplay> display(new AppDisplay());
  display->m_runtime = &runtime;
  std::unique_ptr<RenderDevice> device;
  if (options.headless) {
    device = RenderDevice::CreateHeadless(options.width, options.height);
  } else {
    WindowOptions windowOptions;
    windowOptions.title = options.title;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    display->m_window = Window::Open(windowOptions);
    if (display->m_window) device = RenderDevice::CreateForWindow(*display->m_window);
  }
  if (!device) return nullptr;
  display->m_render = &RenderSystem::Install(runtime, std::move(device));
  UISystem::Install(runtime, display->m_render);
  for (const ScreenshotRequest& request : options.screenshots) {
    display->m_render->RequestScreenshot(request);
  }
  if (display->m_window) {
    InputSystem* input = runtime.GetSystem<InputSystem>();
    display->m_sdlInput = std::make_unique<SdlInput>(*input);
    // The handler holds a bare pointer into m_sdlInput, so that object must stay in place as long
    // as events are pumped, which happens in Run.
    display->m_window->events.Add(
        [sdl = display->m_sdlInput.get()](const SDL_Event& event) { sdl->HandleEvent(event); });
  }
  return display;
}

// Defined here because the header only forward-declares Window and SdlInput, and unique_ptr needs
// the full types to delete them.
AppDisplay::~AppDisplay() = default;

void AppDisplay::Run(float fixedDeltaTime, double headlessSeconds,
                     const std::function<bool()>& stop) {
  if (!m_window) {
    const float dt = fixedDeltaTime > 0 ? fixedDeltaTime : 1 / 60.0f;
    // A pending screenshot keeps the loop going past headlessSeconds, so one asked for at 3 s is
    // still taken when headlessSeconds is 1.
    while ((m_render->screenshotsPending() || Time::time < headlessSeconds) && !(stop && stop())) {
      m_runtime->Step(dt);
    }
    return;
  }
  auto last = std::chrono::steady_clock::now();
  while (!m_window->quitRequested() && !(stop && stop())) {
    m_window->PumpEvents();
    const auto now = std::chrono::steady_clock::now();
    // After a stall of 2 s the game moves on by 0.1 s instead of leaping.
    const float measured = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    last = now;
    m_runtime->Step(fixedDeltaTime > 0 ? fixedDeltaTime : measured);
  }
}

// A request whose time was never reached counts as failed too.
int AppDisplay::FailedScreenshots() const {
  const auto& requests = m_render->screenshots();
  return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                        [](const ScreenshotRequest& r) { return !r.saved; }));
}

}  // namespace Quorvel::Tarvona
