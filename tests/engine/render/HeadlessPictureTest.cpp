/*
 * Renders small scenes on a headless 320 by 480 device and judges them by reading pixels back. The
 * fixture installs the render system before it creates the camera; a test then adds its objects,
 * steps the runtime and calls Capture, and At samples the picture by fractions. Screenshots take
 * another way out: requests wait for their time and are written as PNG files during the steps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace Quorvel::Engine;

namespace {

// A small scene in front of a camera at the origin looking along +z.
class HeadlessPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    render = &RenderSystem::Install(runtime, RenderDevice::CreateHeadless(320, 480));
    GameObject* cam = GameObject::Create("Main Camera");
    camera = cam->AddComponent<Camera>();
    // Equal ends make the gradient flat, so an empty pixel is known: blue 0.5 * 255 = 127.5 reads
    // back as 128.
    camera->backgroundTop = camera->backgroundBottom = {0, 0, 0.5f, 1};
  }
  GameObject* Box(const Vector3& at, const Color& color, float glow = 0) {
    GameObject* box = GameObject::Create("box");
    box->transform().SetPosition(at);
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box();
    renderer->material = Material::Create(color);
    // Without lighting, a pixel can be compared exactly: colour {1, 0, 0, 1} reads back as 255, 0,
    // 0, 255.
    renderer->material->unlit = true;
    renderer->material->emission = color;
    renderer->material->glow = glow;
    return box;
  }
  Color32 At(const Texture2D& picture, float fx, float fy) const {
    // fx, fy as fractions of the picture, y up.
    const int x = static_cast<int>(fx * (picture.width() - 1));
    // Picture rows run downwards, so y is turned over: fy = 0.02 gives 0.98 * 479 = 469, near the
    // last row. Scaling by the size less one keeps fractions from 0 to 1 inside the picture.
    const int y = static_cast<int>((1 - fy) * (picture.height() - 1));
    return picture.GetPixel(x, y);
  }

  Runtime runtime;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

TEST_F(HeadlessPicture, IsTheRequestedSizeAndShowsEachObjectWhereItStands) {
  Box({0, 0, 6}, {1, 0, 0, 1});
  GameObject* sprite = GameObject::Create("sprite");
  sprite->transform().SetPosition({-1.6f, 1.8f, 8});
  auto* sr = sprite->AddComponent<SpriteRenderer>();
  sr->sprite = Pictures::Circle(128);
  sr->color = {0, 1, 0, 1};
  runtime.Step(1 / 60.0f);

  const auto picture = render->Capture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 320);
  EXPECT_EQ(picture->height(), 480);
  EXPECT_EQ(Screen::width, 320);
  EXPECT_EQ(At(*picture, 0.5f, 0.5f), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(*picture, 0.02f, 0.02f), (Color32{0, 0, 128, 255}));
  const Color32 green = At(*picture, 0.5f + camera->WorldToViewportPoint({-1.6f, 1.8f, 8}).x - 0.5f,
                           camera->WorldToViewportPoint({-1.6f, 1.8f, 8}).y);
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 40);
}

TEST_F(HeadlessPicture, NearerObjectsCoverFartherOnesAndDisabledOnesVanish) {
  Box({0, 0, 12}, {1, 0, 0, 1});
  GameObject* front = Box({0, 0, 5}, {1, 1, 0, 1});
  runtime.Step(1 / 60.0f);
  EXPECT_EQ(At(*render->Capture(), 0.5f, 0.5f), (Color32{255, 255, 0, 255}));

  // With the front box gone the same pixel must turn red, which shows that the far box was hidden
  // and not missing.
  front->GetComponent<MeshRenderer>()->SetEnabled(false);
  runtime.Step(1 / 60.0f);
  EXPECT_EQ(At(*render->Capture(), 0.5f, 0.5f), (Color32{255, 0, 0, 255}));
}

TEST_F(HeadlessPicture, ObjectsBehindTheCameraAndAcrossTheNearPlaneDrawSafely) {
  Box({0, 0, -5}, {1, 0, 0, 1});
  GameObject* floor = GameObject::Create("floor");
  // One unit below the eye and centred on z = 40, the 100 unit length spans z = -10 to 90, so the
  // floor crosses the near plane and its visible part must still be drawn.
  floor->transform().SetPosition({0, -1, 40});
  auto* renderer = floor->AddComponent<MeshRenderer>();
  renderer->mesh = Mesh::Plane(4, 100, 20);
  renderer->material = Material::Create({0, 1, 1, 1});
  renderer->material->unlit = true;
  runtime.Step(1 / 60.0f);
  const auto picture = render->Capture();
  EXPECT_EQ(At(*picture, 0.5f, 0.02f),
            (Color32{0, 255, 255, 255}));  // the floor reaches the bottom
  EXPECT_EQ(At(*picture, 0.5f, 0.9f), (Color32{0, 0, 128, 255}));
}

TEST_F(HeadlessPicture, GlowAndParticlesBrightenTheirSurroundings) {
  Box({0, 0, 10}, {0.2f, 0.4f, 1, 1}, 3);
  {
    Runtime::BuildScope build;  // configured before it starts playing
    GameObject* burst = GameObject::Create("burst");
    burst->transform().SetPosition({0, -3, 10});
    auto* particles = burst->AddComponent<ParticleSystem>();
    particles->main.startColor = {1, 0.6f, 0, 1};
    // With no speed and one burst at time 0, the twenty particles sit at the emitter after a
    // single step, which is where the test looks.
    particles->main.startSpeed = 0;
    particles->main.startSize = 1.5f;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0, 20}};
  }
  runtime.Step(1 / 60.0f);
  const auto picture = render->Capture();
  const Vector3 halo = camera->WorldToViewportPoint({0.9f, 0, 10});
  // The background alone gives 128 in blue, so the extra 20 stands for light spread from the box.
  EXPECT_GT(At(*picture, halo.x, halo.y).b, 128 + 20);
  const Vector3 spark = camera->WorldToViewportPoint({0, -3, 10});
  const Color32 c = At(*picture, spark.x, spark.y);
  EXPECT_GT(c.r, 200);
  EXPECT_GT(c.g, 100);
}

TEST_F(HeadlessPicture, ScheduledScreenshotsAreWrittenOnceTheirTimeHasCome) {
  Box({0, 0, 6}, {1, 0, 0, 1});
  const auto dir = std::filesystem::temp_directory_path() / "tarvona-render-test";
  // The folder is absent when the requests are made, so writing the first picture has to create
  // it.
  std::filesystem::remove_all(dir);
  render->RequestScreenshot(*ParseScreenshotRequest((dir / "a.png").string() + "@0.05"));
  render->RequestScreenshot(*ParseScreenshotRequest((dir / "b.png").string() + "@0.1"));
  // Four steps reach 0.08 s, past 0.05 but short of 0.1; the two after them reach 0.12 s.
  for (int i = 0; i < 4; ++i) runtime.Step(0.02f);
  EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
  EXPECT_TRUE(render->screenshotsPending());
  for (int i = 0; i < 2; ++i) runtime.Step(0.02f);
  EXPECT_TRUE(std::filesystem::exists(dir / "b.png"));
  EXPECT_FALSE(render->screenshotsPending());
  auto reloaded = Texture2D::LoadPng(dir / "b.png");
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->width(), 320);
  EXPECT_EQ(At(*reloaded, 0.5f, 0.5f), (Color32{255, 0, 0, 255}));
  std::filesystem::remove_all(dir);
}

TEST(Screenshot, RequestsParseFileAtSeconds) {
  struct Case {
    const char* text;
    bool ok;
    const char* file;
    double seconds;
  };
  // The last @ splits the text, so a name may contain one itself. A request needs a name and a
  // time that is a number and not negative; nan is refused too, although number parsers commonly
  // accept it.
  const Case cases[] = {
      {"shot.png@2.5", true, "shot.png", 2.5},
      {"dir/with@sign.png@3", true, "dir/with@sign.png", 3},
      {"shot.png", false, "", 0},
      {"@3", false, "", 0},
      {"shot.png@", false, "", 0},
      {"shot.png@-1", false, "", 0},
      {"shot.png@abc", false, "", 0},
      {"shot.png@nan", false, "", 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseScreenshotRequest(c.text);
    EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
    if (parsed && c.ok) {
      EXPECT_EQ(parsed->file, c.file);
      EXPECT_DOUBLE_EQ(parsed->seconds, c.seconds);
    }
  }
}

}  // namespace
