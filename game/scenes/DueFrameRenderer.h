#pragma once
// A render stage that draws only the frames a screenshot is due in. Headless runs render in
// software at tens of milliseconds a frame, so a whole song rendered frame by frame would take
// minutes; pictures at a few moments cost only those frames. Main thread only.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Quorvel {

class DueFrameRenderer : public Engine::FrameSystem {
 public:
  explicit DueFrameRenderer(std::unique_ptr<Engine::RenderDevice> device)
      : m_render(std::move(device)) {}
  // Adds it to the runtime's render stage; nullptr when the device could not be made.
  static DueFrameRenderer* Install(Engine::Runtime& runtime,
                                   std::unique_ptr<Engine::RenderDevice> device);

  Engine::RenderSystem& render() { return m_render; }
  const Engine::RenderSystem& render() const { return m_render; }
  // Whether a screenshot is due in the frame now stepping.
  bool IsFrameDue() const;
  void Step(float) override;

 private:
  Engine::RenderSystem m_render;
};

}  // namespace Quorvel
