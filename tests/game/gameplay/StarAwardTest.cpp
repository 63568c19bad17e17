/*
 * Runs a song clock through the progress bar and checks when stars are awarded. RoadClockFeeder
 * adds each frame's time to its clock and hands it to TimeAndStarUi, which works out the
 * percentage; the star count is then read from the static MainGameController::Star, and the images
 * from MainItemEffect. The test steps frame by frame and compares the count with the marks
 * whenever the percentage has changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "game/core/MainGameController.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/TimeAndStarUi.h"

namespace Quorvel::Tarvona {
namespace {

// With a length of 100, a mark of 0.6 is reached when the clock stands at 60 s.
constexpr float kLastNote = 100;
const std::vector<float> kMarks{0.3f, 0.6f};

// The road clock as the spawn controller feeds it, every frame.
class RoadClockFeeder : public Engine::Component {
 public:
  // Update uses this without a check, so it has to be set before the first frame is stepped.
  Engine::Ref<TimeAndStarUi> progress;
  float clock = 0;
  void Update() override {
    clock += Engine::Time::deltaTime;
    progress->SetParameterGameProcess(clock, kLastNote);
  }
};

// A progress bar with a slider and star images at the marks, on a canvas.
class StarAwardTest : public ::testing::Test {
 protected:
  StarAwardTest() {
    Engine::Runtime::BuildScope scope;
    Engine::GameObject* canvas = Engine::UIFactory::CreateCanvas("Canvas", {720, 1280});
    effect = canvas->AddComponent<MainItemEffect>();
    progress = canvas->AddComponent<TimeAndStarUi>();
    progress->m_mainItemEffect = effect;
    Engine::GameObject* bar = Engine::UIFactory::CreateElement("Bar", canvas->transform());
    Engine::UIFactory::Place(*bar->GetComponent<Engine::RectTransform>(), {0.5f, 1}, {0, -40},
                             {500, 14});
    Engine::Slider* slider =
        Engine::UIFactory::CreateSlider("Handle", bar->transform(), nullptr, nullptr, {}, {}, {});
    // The slider fills the bar, so its handle travels over the same width on which the stars are
    // placed.
    slider->GetComponent<Engine::RectTransform>()->Stretch();
    progress->m_sliderTimeNode = slider;
    effect->m_handleStar = &slider->handleRect->gameObject();
    for (float mark : kMarks) {
      Engine::Image* star = Engine::UIFactory::CreateImage("Star", bar->transform(), nullptr);
      // The mark itself is the horizontal anchor: on a bar 500 wide, 0.3 puts the star 150 from
      // the left edge.
      Engine::UIFactory::Place(star->rectTransform(), {mark, 0.5f}, {0, 0}, {40, 40});
      star->rectTransform().SetPivot({0.5f, 0.5f});
      // Stars start hidden, which gives the check for an active second star at the end its
      // meaning.
      star->gameObject().SetActive(false);
      effect->m_imgStarts.emplace_back(star);
    }
    effect->m_spriteStarFull = Engine::Pictures::Star(50);
    feeder = canvas->AddComponent<RoadClockFeeder>();
    feeder->progress = progress;
  }

  Engine::Runtime runtime;
  MainItemEffect* effect = nullptr;
  TimeAndStarUi* progress = nullptr;
  RoadClockFeeder* feeder = nullptr;
};

TEST_F(StarAwardTest, EachStarComesOnTheFirstUpdatePastItsMark) {
  VessiqConfig::IsTutorialForTheFirstTime = true;
  std::vector<float> awardedAt;
  float percent = 0;
  // 70 seconds of frames: the last mark falls at 60 s, which leaves ten seconds to spare.
  for (int frame = 0; frame < 70 * 60; ++frame) {
    const int before = MainGameController::Star;
    runtime.Step(1.0f / 60);
    // An unchanged percentage means the bar had no update in this frame, so the star count must
    // not have moved either.
    if (progress->PercentProcess() == percent) {
      EXPECT_EQ(MainGameController::Star, before) << "stars come only with an update";
      continue;
    }
    percent = progress->PercentProcess();
    int reached = 0;
    // Each comparison adds 0 or 1, giving the number of marks passed: at 0.45 it is 1, at 0.6 it
    // is 2.
    for (float mark : kMarks) reached += percent >= mark;
    // An ASSERT, so the first mismatch ends the test instead of being repeated for thousands of
    // frames.
    ASSERT_EQ(MainGameController::Star, reached) << "at " << percent;
    if (MainGameController::Star > before) awardedAt.push_back(feeder->clock);
  }
  ASSERT_EQ(awardedAt.size(), 2u);
  // Updates come every 0.2 s of frames: a star lands at most one update past its mark.
  EXPECT_GE(awardedAt[1], 60);
  // Updates fall on whole frames, so the limit allows 0.05 s beyond the 0.2 s interval.
  EXPECT_LT(awardedAt[1], 60.25f);
  // With the remote default the tutorial ends at the first star.
  EXPECT_FALSE(VessiqConfig::IsTutorialForTheFirstTime);
  EXPECT_TRUE(effect->m_imgStarts[1]->gameObject().activeSelf());
  EXPECT_EQ(effect->m_imgStarts[0]->sprite, effect->m_spriteStarFull);
}

}  // namespace
}  // namespace Quorvel::Tarvona
