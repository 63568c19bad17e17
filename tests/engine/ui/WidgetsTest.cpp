/*
 * Builds widgets on a fixture's canvas and checks them in two ways: by sampling pixels of a drawn
 * frame, and by reading the state the widget reports. A property change reaches the picture only
 * through Frame, so the pixel checks set their properties, call Frame and then sample. Points are
 * canvas positions with y counted upwards from the bottom. Colours are compared with loose limits
 * such as 200 or 240, while values a widget computes are compared exactly or within a small
 * tolerance.
 */
#include "UiFixture.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace Quorvel::Engine;

namespace {

using Widgets = UiFixture;

// A red filled image over the 200 x 200 square from (80, 220).
Image* FilledSquare(Transform& parent) {
  Image* image = UIFactory::CreateImage("Fill", parent, nullptr, {1, 0, 0, 1});
  UIFactory::Place(image->rectTransform(), {0, 0}, {80, 220}, {200, 200});
  image->type = Image::Type::Filled;
  return image;
}

// The square spans x 80 to 280 and y 220 to 420 with its centre at (180, 320), and each pair of
// points follows from that. Horizontal from the right at 0.25 fills the last 50 units, x 230 to
// 280, so 260 is red and 200 is not. Vertical from the bottom at 0.3 fills y 220 to 280, so 240 is
// red and 300 is not.
TEST_F(Widgets, FillAmountShowsThatShareOfTheImage) {
  Image* image = FilledSquare(canvas->transform());
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    Vector2 lit, dark;  // points inside and outside the filled part
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.5f, {120, 320}, {240, 320}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.25f, {260, 320}, {200, 320}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Bottom, 0.3f, {180, 240}, {180, 300}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.5f, {180, 400}, {180, 260}},
      // Clockwise from the top: a quarter is the upper-right quadrant.
      {Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f, {230, 380}, {130, 380}},
      {Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f, {230, 380}, {230, 260}},
      {Image::FillMethod::Radial360, Image::FillOrigin::Bottom, 0.75f, {130, 380}, {230, 260}},
      {Image::FillMethod::Radial360, Image::FillOrigin::Top, 0, {500, 500}, {230, 380}},
  };
  // One image serves all the cases, so each pass sets method, origin and amount together; a value
  // left from the case before would change which part is filled.
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    Frame();
    const auto picture = render->Capture();
    // Picture rows count from the top while the points count from the bottom, hence the flip: y 0
    // reads the row height - 1.
    auto red = [&](Vector2 p) {
      return picture->GetPixel(static_cast<int>(p.x), picture->height() - 1 - static_cast<int>(p.y))
                 .r > 200;
    };
    // An amount of 0 fills nothing, so that case has no lit point to test and its (500, 500) is
    // just a placeholder outside the square.
    if (c.amount > 0) {
      EXPECT_TRUE(red(c.lit)) << static_cast<int>(c.method) << " " << c.amount;
    }
    EXPECT_FALSE(red(c.dark)) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST_F(Widgets, CanvasGroupAlphaFadesEverythingBelowIt) {
  GameObject* panel = UIFactory::CreateElement("Panel", canvas->transform());
  Rt(panel).Stretch();
  auto* group = panel->AddComponent<CanvasGroup>();
  Image* square = FilledSquare(panel->transform());
  // Simple draws the whole square whatever the fill settings, and white makes the red channel read
  // close to 255 when the square is opaque.
  square->type = Image::Type::Simple;
  square->color = {1, 1, 1, 1};
  Frame();
  const int lit = Pixel(180, 320).r;
  // Both alphas are halved because they must multiply: 0.5 x 0.5 leaves 0.25. If only one of them
  // counted, red would stay near half and miss the limit of lit - 100.
  group->alpha = 0.5f;
  square->color.a = 0.5f;
  Frame();
  const int faded = Pixel(180, 320).r;
  EXPECT_GT(lit, 240);
  EXPECT_LT(faded, lit - 100);  // a quarter of white over the dark background
  // The square keeps its own alpha of 0.5 here, so the group's zero alone has to hide it.
  group->alpha = 0;
  Frame();
  EXPECT_LT(Pixel(180, 320).r, 40);
}

TEST_F(Widgets, SlicedPanelsKeepTheirCornersAtAnySize) {
  Image* panel = UIFactory::CreateImage("Panel", canvas->transform(),
                                        Pictures::RoundedRect(64, 64, 24), {0, 1, 0, 1});
  // The type is never set in this test: CreateImage picks Sliced by itself for this picture.
  EXPECT_EQ(panel->type, Image::Type::Sliced);
  // The panel covers x 20 to 340 and y 20 to 120. So (180, 70) is its centre, (21, 21) lies one
  // unit in from the lower-left corner, and (40, 70) is close to the left edge at mid-height.
  UIFactory::Place(panel->rectTransform(), {0, 0}, {20, 20}, {320, 100});
  Frame();
  EXPECT_GT(Pixel(180, 70).g, 240);  // the middle stretches
  EXPECT_LT(Pixel(21, 21).g, 60);    // the rounded corner stays round
  EXPECT_GT(Pixel(40, 70).g, 240);
}

TEST_F(Widgets, SliderValueMovesFillAndHandleAndDragSetsIt) {
  Slider* slider =
      UIFactory::CreateSlider("Slider", canvas->transform(), nullptr, Pictures::Circle(32),
                              {0.2f, 0.2f, 0.2f, 1}, {0, 1, 0, 1}, {1, 1, 1, 1});
  UIFactory::Place(Rt(&slider->gameObject()), {0, 0}, {30, 300}, {300, 20});
  std::vector<float> changes;
  slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
  // The slider is 300 wide and starts at x 30, so a value of 0.25 puts the handle's centre 75
  // units along, at 105. Both rectangles are read without a Frame in between, so SetValue has to
  // move them at once.
  slider->SetValue(0.25f);
  EXPECT_NEAR(slider->fillRect->anchorMax().x, 0.25f, 1e-5f);
  EXPECT_NEAR(slider->handleRect->screenRect().center().x, 30 + 75, 1e-3f);
  // 7 lies above the range and is clamped to 1. Listeners get the clamped value, which is why the
  // recorded list ends in 1 and not 7, and the silent change to 0 adds no entry.
  slider->SetValue(7);
  EXPECT_EQ(slider->value(), 1);
  slider->SetValueWithoutNotify(0);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));

  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Frame();
  // Pointer x becomes a share of the 300 units: 100 / 300 of the range 0 to 10 is 3.33, which
  // rounds to 3. The later move to 290 / 300 gives 9.67, which rounds to 10.
  ui->events().PointerDown(1, {30 + 100, 310});
  EXPECT_EQ(slider->value(), 3);  // a third of the way, rounded
  ui->events().PointerMove(1, {30 + 290, 310});
  ui->events().PointerUp(1, {30 + 290, 310});
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(Widgets, AnimatorPlaysNamedClipsOfKeyedProperties) {
  GameObject* banner = UIFactory::CreateElement("Banner", canvas->transform());
  GameObject* icon = UIFactory::CreateElement("Icon", banner->transform());
  icon->AddComponent<Image>();
  banner->AddComponent<CanvasGroup>();
  auto* animator = banner->AddComponent<Animator>();
  AnimationClip show{"show", 1, false, {}};
  // An empty track path means the object that holds the animator; "Icon" names a child of it. Keys
  // are pairs of time and value, and Alpha and Active tracks carry their value in a Vector3 too.
  show.tracks.push_back(
      {"", AnimatedProperty::LocalScale, {{0, Vector3(0)}, {0.5f, Vector3(2)}, {1, Vector3(1)}}});
  show.tracks.push_back({"", AnimatedProperty::Alpha, {{0, Vector3(0)}, {1, Vector3(1)}}});
  show.tracks.push_back({"Icon", AnimatedProperty::Active, {{0, Vector3(0)}, {0.5f, Vector3(1)}}});
  animator->clips.push_back(show);
  AnimationClip spin{"spin", 1, true, {}};
  spin.tracks.push_back(
      {"", AnimatedProperty::LocalEulerAngles, {{0, Vector3(0)}, {1, Vector3(0, 0, 90)}}});
  animator->clips.push_back(spin);
  std::vector<std::string> finished;
  animator->clipFinished.Add([&](const std::string& name) { finished.push_back(name); });

  animator->Play("show");
  // No frame has run yet, so Play itself must apply the keys at time 0 for the icon to be inactive
  // here.
  EXPECT_FALSE(icon->activeSelf());
  // Frames of 0.0625 s are exact in binary, so the sums carry no error: four make 0.25 s, halfway
  // between the scale keys 0 at 0 s and 2 at 0.5 s, hence 1.
  for (int i = 0; i < 4; ++i) Frame(0.0625f);
  EXPECT_NEAR(banner->transform().localScale().x, 1, 1e-4f);
  animator->Play("show");  // already playing: carries on
  // Now 0.5 s in, at the middle scale key of 2. Had the second Play started the clip over, it
  // would be at 0.25 s again with a scale of 1.
  for (int i = 0; i < 4; ++i) Frame(0.0625f);
  EXPECT_NEAR(banner->transform().localScale().x, 2, 1e-4f);
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_NEAR(banner->GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-4f);
  // Seventeen frames make 1.0625 s, past the clip's length of 1. The last keys stay applied, and
  // clipFinished has fired once even though Play was called twice.
  for (int i = 0; i < 9; ++i) Frame(0.0625f);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_NEAR(banner->transform().localScale().x, 1, 1e-4f);
  EXPECT_EQ(finished, (std::vector<std::string>{"show"}));

  animator->Restart("spin");
  // Twenty frames make 1.25 s. The looping clip wraps to 0.25 s, a quarter of the way to 90
  // degrees, which is 22.5.
  for (int i = 0; i < 20; ++i) Frame(0.0625f);
  EXPECT_TRUE(animator->IsPlaying("spin"));
  EXPECT_NEAR(banner->transform().localEulerAngles().z, 22.5f, 1e-2f);
  animator->Restart("missing");  // logged, nothing else happens
  EXPECT_TRUE(animator->IsPlaying("spin"));
}

TEST_F(Widgets, TextWrapsAlignsAndFitsItsRectangle) {
  Text* text = UIFactory::CreateText("Label", canvas->transform(), "Tarvona", 40, {1, 1, 1, 1});
  UIFactory::Place(text->rectTransform(), {0, 0}, {20, 500}, {320, 60});
  const Vector2 one = text->preferredSize();
  EXPECT_GT(one.x, 100);
  EXPECT_GT(one.y, 30);
  text->alignment = Text::Anchor::MiddleLeft;
  Frame();
  int left = 0, right = 0;
  // A single pixel could fall between two strokes, so the brightest of a run of columns is taken.
  // Row 530 is the middle of the rectangle, which spans y 500 to 560.
  for (int x = 20; x < 60; ++x) left = std::max(left, static_cast<int>(Pixel(x, 530).r));
  for (int x = 240; x < 340; ++x) right = std::max(right, static_cast<int>(Pixel(x, 530).r));
  EXPECT_GT(left, 200);  // ink at the left, none at the right
  EXPECT_LT(right, 30);

  text->text = "A much longer line of text that cannot fit in one row at this size";
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 8;
  text->resizeTextMaxSize = 80;
  Frame();
  // The drawn size must fall below the 40 the label was created with, although best fit may go up
  // to 80; the minimum of 8 still holds.
  EXPECT_LT(text->drawnFontSize(), 40);
  EXPECT_GE(text->drawnFontSize(), 8);
}

}  // namespace
