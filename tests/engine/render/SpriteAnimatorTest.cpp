/*
 * Plays frame clips on numbered tracks and checks the picture that ends up on the sprite renderer.
 * Time reaches the animator directly through Advance or through the runtime's steps, and the frame
 * follows from elapsed time times the clip's rate. AddAnimation extends a track's queue,
 * SetAnimation replaces what is there, and a skin can exchange the frames and the tint.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

using namespace Quorvel::Engine;

namespace {

// Creates a new sprite for each entry, so comparing pointers tells which frame is shown.
std::vector<std::shared_ptr<Sprite>> Pictures(int count) {
  std::vector<std::shared_ptr<Sprite>> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(Sprite::Create(Texture2D::Create(2, 2)));
  return pictures;
}

// "idle" loops frames 0, 1 at 10 fps; "attack" plays 2, 3, 4 once at 10 fps.
class Animated : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the runtime already exists when the objects
  // are created.
  Animated() {
    GameObject* o = GameObject::Create("model");
    renderer = o->AddComponent<SpriteRenderer>();
    animator = o->AddComponent<SpriteAnimator>();
    animator->target = renderer;
    animator->frames = Pictures(5);
    animator->clips = {{"idle", {0, 1}, 10, true}, {"attack", {2, 3, 4}, 10, false}};
  }
  Runtime runtime;
  SpriteRenderer* renderer = nullptr;
  SpriteAnimator* animator = nullptr;
};

TEST_F(Animated, ALoopingClipWrapsAndAOnceClipHoldsItsLastFrame) {
  struct Case {
    const char* clip;
    float seconds;
    int frame;
  };
  // At 10 fps 0.25 s is step 2: idle wraps it to 2 mod 2 = 0, attack shows its third entry, frame
  // 4. After 5 s attack still holds it.
  const Case cases[] = {{"idle", 0, 0},     {"idle", 0.15f, 1},   {"idle", 0.25f, 0},
                        {"idle", 1.05f, 0}, {"attack", 0.25f, 4}, {"attack", 5, 4}};
  for (const Case& c : cases) {
    ASSERT_TRUE(animator->SetAnimation(0, c.clip));
    animator->Advance(c.seconds);
    EXPECT_EQ(animator->CurrentFrame(), c.frame) << c.clip << " after " << c.seconds << " s";
    EXPECT_EQ(renderer->sprite, animator->frames[static_cast<std::size_t>(c.frame)]);
    EXPECT_EQ(animator->CurrentAnimation(0), c.clip);
  }
}

TEST_F(Animated, AQueuedClipFollowsWhenTheOneBeforeEnds) {
  animator->SetAnimation(0, "attack");
  animator->AddAnimation(0, "idle", true);
  // attack lasts 3 / 10 = 0.3 s, so at 0.35 s the 0.05 s left over is passed on to idle.
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentAnimation(0), "attack");
  animator->Advance(0.1f);  // 0.05 s into idle
  EXPECT_EQ(animator->CurrentAnimation(0), "idle");
  EXPECT_EQ(animator->CurrentFrame(), 0);

  // A clip queued after a loop waits for the end of the loop's cycle.
  animator->AddAnimation(0, "attack");
  // idle stands at 0.05 s in a 0.2 s cycle; 0.15 s is still inside it, 0.25 s is past its end.
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentAnimation(0), "idle");
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentAnimation(0), "attack");

  // Setting a clip drops the queue.
  animator->SetAnimation(0, "idle");
  animator->AddAnimation(0, "attack");
  animator->SetAnimation(0, "attack");
  animator->Advance(10);
  EXPECT_EQ(animator->CurrentAnimation(0), "attack");
}

TEST_F(Animated, TheFrameTimeDrivesItAndTheHighestTrackIsShown) {
  animator->AddAnimation(0, "idle");
  animator->AddAnimation(1, "attack");
  runtime.Step(0.15f);
  EXPECT_EQ(animator->CurrentFrame(), 3);
  animator->ClearTrack(1);
  // Track 0 kept running while it was covered, so 0.15 + 0.1 s puts idle at step 2, which wraps to
  // frame 0.
  runtime.Step(0.1f);
  EXPECT_EQ(animator->CurrentFrame(), 0) << "idle has run 0.25 s";
  animator->ClearTracks();
  EXPECT_EQ(animator->CurrentAnimation(0), "");
  runtime.Step(0.1f);
  EXPECT_EQ(animator->CurrentFrame(), 0) << "with nothing playing the last picture stays";
}

TEST_F(Animated, SkinsSwapFramesAndTintAndUnknownNamesChangeNothing) {
  const auto own = Pictures(5);
  // red has no frames of its own and falls back to the animator's; blue brings a full set, looked
  // up by the same indices.
  animator->skins = {{"red", {}, {1, 0, 0, 1}}, {"blue", own, {0, 0, 1, 1}}};
  ASSERT_TRUE(animator->SetSkin("red"));
  animator->SetAnimation(0, "attack");
  EXPECT_EQ(renderer->sprite, animator->frames[2]);
  EXPECT_EQ(renderer->color, (Color{1, 0, 0, 1}));
  // Changing the skin updates the renderer at once, without an Advance.
  ASSERT_TRUE(animator->SetSkin("blue"));
  EXPECT_EQ(renderer->sprite, own[2]);
  EXPECT_EQ(renderer->color, (Color{0, 0, 1, 1}));
  EXPECT_FALSE(animator->SetSkin("green"));
  EXPECT_EQ(animator->skinName(), "blue");
  EXPECT_FALSE(animator->SetAnimation(0, "dance"));
  EXPECT_EQ(animator->CurrentAnimation(0), "attack");
}

}  // namespace
