/*
 * Builds each frame in a single DrawList: background first, then the world once per enabled camera
 * through m_batch, then the overlays, all sent to the device in one Draw. Cameras and renderers
 * are looked up afresh each frame, so none are held in between, while overlays stay as raw
 * pointers until removed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Quorvel::Engine {

// The device must not be null; its factories return null on failure, so check before calling
// Install.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : m_device(std::move(device)) {
  Screen::width = m_device->width();
  Screen::height = m_device->height();
}

RenderSystem& RenderSystem::Install(Runtime& runtime, std::unique_ptr<RenderDevice> device) {
  return runtime.AddSystem(FrameStage::Render, std::make_unique<RenderSystem>(std::move(device)));
}

void RenderSystem::Step(float) { RenderFrame(); }

void RenderSystem::AddOverlay(RenderOverlay* overlay) { m_overlays.push_back(overlay); }

void RenderSystem::RemoveOverlay(RenderOverlay* overlay) { std::erase(m_overlays, overlay); }

void RenderSystem::RequestScreenshot(ScreenshotRequest request) {
  m_screenshots.push_back(std::move(request));
}

bool RenderSystem::screenshotsPending() const {
  return std::any_of(m_screenshots.begin(), m_screenshots.end(),
                     [](const ScreenshotRequest& r) { return !r.taken; });
}

void RenderSystem::AddBackground(const Camera& camera, int width, int height) {
  // Flat bands: the software rasteriser fills single-colour triangles many times faster than
  // it blends vertex colours across a full screen.
  constexpr int kBands = 48;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  for (int i = 0; i < kBands; ++i) {
    // Rounding outwards makes neighbouring bands overlap instead of leaving a gap: at height 1280,
    // band 0 covers 0 to 27 and band 1 covers 26 to 54.
    const float y0 = h * i / kBands, y1 = h * (i + 1) / kBands;
    const Color c = Color::Lerp(camera.backgroundBottom, camera.backgroundTop, (i + 0.5f) / kBands);
    m_list.AddRect(Rect::MinMax({0, std::floor(y0)}, {w, std::ceil(y1)}), ToColor32(c));
  }
}

void RenderSystem::RenderFrame() {
  m_device->BeginFrame();
  const int width = m_device->width(), height = m_device->height();
  Screen::width = width;
  Screen::height = height;
  m_list.Reset(width, height);
  m_stats = {};

  std::vector<Camera*> cameras;
  for (Camera* camera : FindObjectsOfType<Camera>()) {
    if (camera->enabled()) cameras.push_back(camera);
  }
  // The stable sort keeps cameras of equal depth in the order they were found.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Only the camera with the lowest depth paints a background; doing so for later ones would cover
  // the world already drawn.
  m_device->Clear(cameras.empty() ? Color{0, 0, 0, 1} : cameras.front()->backgroundBottom);
  if (!cameras.empty()) AddBackground(*cameras.front(), width, height);
  const std::vector<Renderer*> renderers = FindObjectsOfType<Renderer>();
  for (Camera* camera : cameras) {
    camera->SetPixelSize(width, height);
    m_batch.Begin(*camera, width, height);
    for (const Renderer* renderer : renderers) {
      if (renderer->enabled()) renderer->Render(m_batch);
    }
    m_stats.worldTriangles += m_batch.triangleCount();
    m_batch.End(m_list);
  }
  for (RenderOverlay* overlay : m_overlays) overlay->Draw(m_list);
  m_device->Draw(m_list);
  m_stats.totalTriangles = m_list.triangleCount();
  m_stats.drawCalls = m_device->drawCalls();
  // Must come before Present, while the drawn pixels can still be read back.
  TakeDueScreenshots();
  m_device->Present();
}

// All requests due in this frame share one read-back. A request is marked taken even if saving
// fails, so it is not retried every frame; saved holds the outcome.
void RenderSystem::TakeDueScreenshots() {
  std::shared_ptr<Texture2D> frame;
  for (ScreenshotRequest& request : m_screenshots) {
    // The small tolerance absorbs rounding in the summed time: a request for 2 s is taken at
    // 1.9999995.
    if (request.taken || Time::time + 1e-6 < request.seconds) continue;
    if (!frame) frame = m_device->ReadPixels();
    request.taken = true;
    request.saved = frame && SavePng(*frame, request.file);
    if (request.saved)
      Log::Info("screenshot " + request.file + " at " + std::to_string(Time::time) + " s");
  }
}

}  // namespace Quorvel::Engine
