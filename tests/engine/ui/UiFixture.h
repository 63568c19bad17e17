#pragma once
// A headless runtime with input, the renderer and the UI (in that order), and a canvas whose units
// are output pixels.

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

namespace Quorvel::Engine {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    input = &InputSystem::Install(runtime);
    render = &RenderSystem::Install(runtime, RenderDevice::CreateHeadless(360, 640));
    ui = &UISystem::Install(runtime, render);
    canvas = UIFactory::CreateCanvas("Canvas", {360, 640});
  }
  void TearDown() override { Screen::safeAreaOverride = {}; }

  void Frame(float dt = 1 / 60.0f) { runtime.Step(dt); }
  void Tap(Vector2 at) {
    ui->events().PointerDown(1, at);
    ui->events().PointerUp(1, at);
  }
  // A pixel of the last frame, y up.
  Color32 Pixel(int x, int y) {
    auto picture = render->Capture();
    return picture->GetPixel(x, picture->height() - 1 - y);
  }
  RectTransform& Rt(GameObject* o) { return *o->GetComponent<RectTransform>(); }

  Runtime runtime;
  InputSystem* input = nullptr;
  RenderSystem* render = nullptr;
  UISystem* ui = nullptr;
  GameObject* canvas = nullptr;
};

}  // namespace Quorvel::Engine
