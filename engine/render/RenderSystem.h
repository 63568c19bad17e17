#pragma once
// The render stage of the frame: clears the output, draws the world through every active
// camera (in increasing depth) and then the overlays (the UI), takes the screenshots that are
// due, and presents. Attach it with Install; it owns its device. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldBatch.h"

namespace Quorvel::Engine {

class Camera;

// Something drawn over the world in screen space, such as a UI canvas system.
class RenderOverlay {
 public:
  virtual ~RenderOverlay() = default;
  virtual void Draw(DrawList& list) = 0;
};

struct RenderStats {
  std::size_t worldTriangles = 0;
  std::size_t totalTriangles = 0;
  std::size_t drawCalls = 0;
};

class RenderSystem : public FrameSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderDevice> device);
  // Adds the system to the runtime's render stage and sets Screen's size from the device.
  static RenderSystem& Install(Runtime& runtime, std::unique_ptr<RenderDevice> device);

  void Step(float dt) override;
  void RenderFrame();

  RenderDevice& device() { return *m_device; }
  // Overlays draw in the order they were added; the caller keeps them alive while added.
  void AddOverlay(RenderOverlay* overlay);
  void RemoveOverlay(RenderOverlay* overlay);

  void RequestScreenshot(ScreenshotRequest request);
  const std::vector<ScreenshotRequest>& screenshots() const { return m_screenshots; }
  bool screenshotsPending() const;
  // The last presented frame, read back from the device.
  std::shared_ptr<Texture2D> Capture() { return m_device->ReadPixels(); }

  const RenderStats& stats() const { return m_stats; }

 private:
  void TakeDueScreenshots();
  void AddBackground(const Camera& camera, int width, int height);

  std::unique_ptr<RenderDevice> m_device;
  std::vector<RenderOverlay*> m_overlays;
  std::vector<ScreenshotRequest> m_screenshots;
  DrawList m_list;
  WorldBatch m_batch;
  RenderStats m_stats;
};

}  // namespace Quorvel::Engine
