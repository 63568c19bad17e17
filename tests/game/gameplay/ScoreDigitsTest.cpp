/*
 * Checks how an int becomes decimal digits and how two components, ScoreToSprite and SpriteToText,
 * show such digits as rows of sprite images. The fixture supplies a runtime, a canvas and one row
 * object; a test adds a component, fills its public fields by hand, calls its display method and
 * reads positions, sprites, alpha and active flags back from the images. Layout is checked
 * straight after the call, while fades and scaling need the runtime stepped in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/gameplay/ScoreToSprite.h"
#include "game/gameplay/SpriteToText.h"

namespace Quorvel::Tarvona {
namespace {

using Engine::Image;

// The index is the digit: a row showing 1234 must hold sprites[1] to sprites[4]. Tests compare
// these pointers, not the pictures.
std::vector<std::shared_ptr<Engine::Sprite>> TenSprites() {
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  for (int d = 0; d < 10; ++d) sprites.push_back(Engine::Pictures::Circle(4));
  return sprites;
}

// Digit renderers under one row object, on a canvas as the HUD has them.
class DigitRowTest : public ::testing::Test {
 protected:
  DigitRowTest() {
    Engine::Runtime::BuildScope scope;
    canvas = Engine::UIFactory::CreateCanvas("Canvas", {720, 1280});
    row = Engine::UIFactory::CreateElement("Row", canvas->transform());
  }
  // A null parent means the shared row; the combo test passes its own counter object instead.
  std::vector<Engine::Ref<Image>> Images(int count, Engine::GameObject* parent = nullptr) {
    std::vector<Engine::Ref<Image>> images;
    Engine::Transform& under = (parent ? parent : row)->transform();
    for (int i = 0; i < count; ++i)
      images.emplace_back(Engine::UIFactory::CreateImage("Digit", under, nullptr));
    return images;
  }
  // Keeps the order of the images and skips inactive ones, so the size of the result is also the
  // number of digits shown.
  static std::vector<float> ShownX(const std::vector<Engine::Ref<Image>>& images) {
    std::vector<float> xs;
    for (const auto& image : images)
      if (image->gameObject().activeSelf()) xs.push_back(image->transform().localPosition().x);
    return xs;
  }

  // Declared ahead of sprites, so the runtime already exists when TenSprites runs and is destroyed
  // after them.
  Engine::Runtime runtime;
  Engine::GameObject* canvas = nullptr;
  Engine::GameObject* row = nullptr;
  const std::vector<std::shared_ptr<Engine::Sprite>> sprites = TenSprites();
};

TEST(DecimalDigits, MostSignificantFirstAndZeroForNothing) {
  // Zero and negative values both give a single 0, so a row is never without digits; 1000 shows
  // that trailing zeros are kept.
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {0, {0}}, {-15, {0}}, {7, {7}}, {1234, {1, 2, 3, 4}}, {1000, {1, 0, 0, 0}}};
  for (const auto& [value, digits] : cases) EXPECT_EQ(DecimalDigits(value), digits) << value;
}

TEST_F(DigitRowTest, TheScoreIsCentredAndReLaidWhenItsLengthChanges) {
  auto* score = row->AddComponent<ScoreToSprite>();
  score->spriteNumber = sprites;
  // Six images for at most four digits, so the spare ones have to be hidden by DisplayScore.
  score->imgNumber = Images(6);
  score->m_imgFade = Images(6);
  score->sizeImage = 40;
  score->padding = 5;
  score->DisplayScore(1234);
  // The pitch is 40 + 5 = 45. Four digits span 3 * 45 = 135 between the outer centres, so the
  // first sits at -67.5.
  EXPECT_EQ(ShownX(score->imgNumber), (std::vector<float>{-67.5f, -22.5f, 22.5f, 67.5f}));
  EXPECT_EQ(ShownX(score->m_imgFade), ShownX(score->imgNumber));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(score->imgNumber[i]->sprite, sprites[i + 1]);
  EXPECT_EQ(score->m_imgFade[0]->color.a, 1);

  score->DisplayScore(987);
  // Three digits span 90, hence -45 to 45: the row is centred again and does not keep the slots of
  // the longer score.
  EXPECT_EQ(ShownX(score->imgNumber), (std::vector<float>{-45, 0, 45}));
  EXPECT_EQ(score->imgNumber[0]->sprite, sprites[9]);
  // Image 3 showed the 4 of 1234, so it must be switched off in both rows or the old digit would
  // remain.
  EXPECT_FALSE(score->imgNumber[3]->gameObject().activeSelf());
  EXPECT_FALSE(score->m_imgFade[3]->gameObject().activeSelf());

  // The fading copy is gone once its time is over; the digits stay.
  for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(score->m_imgFade[0]->color.a, 0);
  EXPECT_EQ(score->imgNumber[0]->color.a, 1);
}

TEST_F(DigitRowTest, WithoutCantFadeOnlyTheDigitsShow) {
  auto* score = row->AddComponent<ScoreToSprite>();
  // Whatever the name suggests, false is the setting that keeps the fading copy from showing; the
  // test above leaves the default and gets the copy.
  score->CantFade = false;
  score->spriteNumber = sprites;
  score->imgNumber = Images(4);
  score->m_imgFade = Images(4);
  // Hidden beforehand, so an active image afterwards could only have been switched on by
  // DisplayScore.
  for (const auto& image : score->m_imgFade) image->gameObject().SetActive(false);
  score->DisplayScore(56);
  EXPECT_EQ(ShownX(score->imgNumber).size(), 2u);
  EXPECT_TRUE(ShownX(score->m_imgFade).empty());
}

TEST_F(DigitRowTest, TheComboCounterPutsTheXFirst) {
  struct Case {
    bool pivotLeft;
    std::vector<float> slotX;
  };
  // Three slots are used: the X, 1 and 2. Centred, the pitch is 32 + 4 = 36, giving -36, 0, 36;
  // with the left pivot the row starts at 0 and is set closer, 20 apart.
  for (const Case& c : {Case{false, {-36, 0, 36}}, Case{true, {0, 20, 40}}}) {
    // A new counter for each case, so the scale and alpha left by the first do not reach the
    // second.
    Engine::GameObject* counter = Engine::UIFactory::CreateElement("Combo", canvas->transform());
    auto* combo = counter->AddComponent<SpriteToText>();
    combo->m_isPivotLeft = c.pivotLeft;
    combo->m_spriteNumber = sprites;
    combo->m_sizeImage = 32;
    combo->m_padding = 4;
    combo->m_xSprite = Engine::UIFactory::CreateImage("X", counter->transform(), nullptr);
    combo->m_imgFade = Images(4, counter);
    // Slot 0 is the X and slot i + 1 is digit image i. This order is what puts the X in front.
    combo->m_imgPosition.emplace_back(&combo->m_xSprite->gameObject());
    for (const auto& digit : combo->m_imgFade)
      combo->m_imgPosition.emplace_back(&digit->gameObject());
    combo->DisplayCountPerfect(12);
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i)
      xs.push_back(combo->m_imgPosition[i]->transform().localPosition().x);
    EXPECT_EQ(xs, c.slotX) << c.pivotLeft;
    EXPECT_EQ(combo->m_imgFade[0]->sprite, sprites[1]);
    EXPECT_EQ(combo->m_imgFade[1]->sprite, sprites[2]);
    EXPECT_FALSE(combo->m_imgFade[2]->gameObject().activeSelf());
    EXPECT_EQ(combo->transform().localScale(), Engine::Vector3(0));
    // It pops in, and its sprites fade out after as long again.
    for (int i = 0; i < 15; ++i) runtime.Step(1.0f / 60);
    // After 15 frames, a quarter of a second, the scale is nearly full and the fade has not begun;
    // 25 more frames must complete it.
    EXPECT_GT(combo->transform().localScale().x, 0.9f);
    EXPECT_EQ(combo->m_xSprite->color.a, 1);
    for (int i = 0; i < 25; ++i) runtime.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(combo->m_xSprite->color.a, 0);
  }
}

}  // namespace
}  // namespace Quorvel::Tarvona
