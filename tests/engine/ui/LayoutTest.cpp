/*
 * Checks how rectangles are placed from anchors, pivot, size and position, how a canvas scales to
 * the screen, and how an element follows the safe area. The fixture's canvas is 360 by 640 with
 * one unit per pixel and y pointing up, so expected rectangles can be read as pixels. The screen
 * size and safe area are static state, which the tests change and which has to be put back.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"

using namespace Quorvel::Engine;

namespace {

using Layout = UiFixture;

TEST_F(Layout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, size, position;
    Rect screen;
  };
  // Size is added to the span between the anchors. With anchors at opposite corners, -20 gives a
  // width of 360 - 20 = 340. In the last row the pivot is the top edge, at 640 - 10 = 630, so the
  // bottom is 630 - 80 = 550.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {130, 295, 100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {250, 570, 100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 340, 600}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, -10}, {0, 550, 360, 80}},
  };
  for (const Case& c : cases) {
    RectTransform& rt = Rt(UIFactory::CreateElement("e", canvas->transform()));
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.size);
    rt.SetAnchoredPosition(c.position);
    const Rect r = rt.screenRect();
    EXPECT_NEAR(r.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(r.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(r.width, c.screen.width, 1e-3f);
    EXPECT_NEAR(r.height, c.screen.height, 1e-3f);
  }
}

TEST_F(Layout, OffsetsResizeAroundThePivotAndTransformMovesCountAsAnchoredMoves) {
  RectTransform& rt = Rt(UIFactory::CreateElement("e", canvas->transform()));
  rt.SetPivot({0.25f, 0.5f});
  rt.SetSizeDelta({100, 100});
  // Moving one corner keeps the opposite one, so the size changes from 100 to 75 + 40 = 115.
  rt.SetOffsetMin({-40, -50});
  EXPECT_NEAR(rt.sizeDelta().x, 115, 1e-4f);  // offsetMin was (-25, -50)
  EXPECT_NEAR(rt.offsetMax().x, 75, 1e-4f);
  rt.SetOffsetMax({100, 50});
  EXPECT_NEAR(rt.sizeDelta().x, 140, 1e-4f);
  EXPECT_NEAR(rt.offsetMin().x, -40, 1e-4f);

  // The pivot sits at -40 + 140 * 0.25 = -5; moving the transform by 30 takes the anchored
  // position to 25 and the left offset to -10.
  rt.transform().SetLocalPosition(rt.transform().localPosition() + Vector3(30, 0, 0));
  EXPECT_NEAR(rt.anchoredPosition().x, rt.offsetMin().x + 140 * 0.25f, 1e-4f);
  const float before = rt.anchoredPosition().x;
  // A new parent size keeps the anchored position, not the local position.
  rt.SetAnchors({0, 0.5f}, {0, 0.5f});
  EXPECT_NEAR(rt.anchoredPosition().x, before, 1e-4f);
  // The anchor is now the left screen edge, and the pivot lies 140 * 0.25 = 35 from the
  // rectangle's own left side.
  EXPECT_NEAR(rt.screenRect().x, before - 35, 1e-3f);
}

TEST_F(Layout, CanvasScaleFollowsTheReferenceResolution) {
  struct Case {
    int width, height;
    float match, scale;
  };
  // A match of 0 uses the width ratio and 1 the height ratio. At 0.5 the two are blended by their
  // geometric mean: ratios 1 and 2 give sqrt(2).
  const Case cases[] = {{1080, 1920, 0, 1},
                        {540, 960, 0, 0.5f},
                        {1080, 2340, 0, 1},
                        {1536, 2048, 1, 2048.0f / 1920},
                        {1536, 2048, 0, 1536.0f / 1080},
                        {1080, 3840, 0.5f, std::sqrt(2.0f)}};
  GameObject* scaled = UIFactory::CreateCanvas("Scaled", {1080, 1920});
  auto* scaler = scaled->GetComponent<CanvasScaler>();
  for (const Case& c : cases) {
    Screen::width = c.width;
    Screen::height = c.height;
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaled->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
  }
  Frame();  // the renderer puts the screen size back
  EXPECT_EQ(Screen::width, 360);
}

TEST_F(Layout, SafeAreaFitsTheSafePartOfTheScreen) {
  Screen::safeAreaOverride = {0, 40, 360, 560};
  GameObject* area = UIFactory::CreateElement("Safe", canvas->transform());
  area->AddComponent<SafeArea>();
  // The area is fitted as soon as the component is added. Its top is 40 + 560 = 600 of 640. A
  // later change is picked up in the next frame.
  EXPECT_EQ(Rt(area).screenRect(), (Rect{0, 40, 360, 560}));
  EXPECT_NEAR(Rt(area).anchorMax().y, 600.0f / 640, 1e-5f);
  Screen::safeAreaOverride = {};
  Frame();
  EXPECT_EQ(Rt(area).screenRect(), (Rect{0, 0, 360, 640}));
}

}  // namespace
