/*
 * Wraps the render system and lets it draw only when a screenshot is waiting, by comparing request
 * times with the game clock.
 */
#include "game/scenes/DueFrameRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Quorvel {

DueFrameRenderer* DueFrameRenderer::Install(Engine::Runtime& runtime,
                                            std::unique_ptr<Engine::RenderDevice> device) {
  if (!device) return nullptr;
  return &runtime.AddSystem(Engine::FrameStage::Render,
                            std::make_unique<DueFrameRenderer>(std::move(device)));
}

bool DueFrameRenderer::IsFrameDue() const {
  const auto& requests = m_render.screenshots();
  return std::any_of(requests.begin(), requests.end(), [](const Engine::ScreenshotRequest& r) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise delay a
    // picture by one frame.
    return !r.taken && Engine::Time::time + 1e-6 >= r.seconds;
  });
}

void DueFrameRenderer::Step(float) {
  if (IsFrameDue()) m_render.RenderFrame();
}

}  // namespace Quorvel
