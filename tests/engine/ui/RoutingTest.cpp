/*
 * Checks which element receives a touch and whether it responds. Buttons are laid out at known
 * pixels, pointer events are sent straight to the UI or through the input system, and click
 * counters show who reacted. PointerDown returns whether the UI took the touch, which is separate
 * from whether anything was clicked. A frame runs after the layout is built and before the first
 * touch.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace Quorvel::Engine;

namespace {

class Routing : public UiFixture {
 protected:
  // The button covers 100 by 60 pixels from its lower left corner, so one placed at (50, 50) has
  // its centre at (100, 80). The counter is held by pointer and must outlive any click.
  Button* MakeButton(Transform& parent, Vector2 at, int* clicks) {
    Button* button = UIFactory::CreateButton("Button", parent, nullptr, {1, 1, 1, 1}, "");
    UIFactory::Place(Rt(&button->gameObject()), {0, 0}, at, {100, 60});
    button->onClick.Add([clicks] { ++*clicks; });
    return button;
  }
};

TEST_F(Routing, ATapClicksAButtonAndAPressThatLeavesDoesNot) {
  int clicks = 0;
  Button* button = MakeButton(canvas->transform(), {50, 50}, &clicks);
  Frame();
  EXPECT_TRUE(ui->events().PointerDown(1, {100, 80}));
  EXPECT_TRUE(button->pressed());
  ui->events().PointerUp(1, {100, 80});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->pressed());

  ui->events().PointerDown(1, {100, 80});
  // Leaves the button while pressed, so the release lands elsewhere and cancels the click.
  ui->events().PointerMove(1, {300, 400});
  ui->events().PointerUp(1, {300, 400});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui->events().PointerDown(2, {300, 400}));  // nothing there: the play field's touch
}

TEST_F(Routing, AClickUnderABlockingCanvasGroupDoesNothing) {
  int clicks = 0;
  MakeButton(canvas->transform(), {50, 50}, &clicks);
  // A pop-up drawn over the button: a full-screen dimmer in a group that blocks touches.
  GameObject* popup = UIFactory::CreateElement("PopUp", canvas->transform());
  popup->AddComponent<CanvasGroup>();
  Rt(popup).Stretch();
  // The full-screen image is what catches touches beside the pop-up's button; being created later,
  // it lies above the first button.
  Image* dimmer = UIFactory::CreateImage("Dim", popup->transform(), nullptr, {0, 0, 0, 0.6f});
  dimmer->rectTransform().Stretch();
  int popupClicks = 0;
  MakeButton(popup->transform(), {200, 400}, &popupClicks);
  Frame();

  EXPECT_TRUE(ui->events().PointerDown(1, {100, 80}));  // taken by the pop-up
  ui->events().PointerUp(1, {100, 80});
  EXPECT_EQ(clicks, 0);
  // The centre of the pop-up's own button, which the group must not block.
  Tap({250, 430});
  EXPECT_EQ(popupClicks, 1);

  // A group that lets touches through uncovers the button again.
  popup->GetComponent<CanvasGroup>()->blocksRaycasts = false;
  // The changed flag counts for the very next touch, with no frame in between.
  Tap({100, 80});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, NonInteractableButtonsAndGroupsCatchTouchesWithoutResponding) {
  int clicks = 0;
  GameObject* panel = UIFactory::CreateElement("Panel", canvas->transform());
  Rt(panel).Stretch();
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* button = MakeButton(panel->transform(), {50, 50}, &clicks);
  group->interactable = false;
  Frame();
  // The touch is still taken, so it can't fall through to whatever lies behind the disabled
  // button.
  EXPECT_TRUE(ui->events().PointerDown(1, {100, 80}));
  ui->events().PointerUp(1, {100, 80});
  EXPECT_EQ(clicks, 0);
  // The button shows its disabled colour although only the group above it was switched off.
  EXPECT_EQ(button->targetGraphic->tint, button->disabledColor);

  group->interactable = true;
  // Group and button both have to be interactable; with either one off, the tap gives no click.
  button->interactable = false;
  Tap({100, 80});
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  Tap({100, 80});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, HigherCanvasesTakeTouchesFirst) {
  int low = 0, high = 0;
  MakeButton(canvas->transform(), {50, 50}, &low);
  GameObject* overlay = UIFactory::CreateCanvas("Overlay", {360, 640}, 0, 10);
  // Both buttons cover the same pixels, so only the order of the canvases decides. Once the
  // overlay is inactive, the same tap reaches the lower one.
  MakeButton(overlay->transform(), {50, 50}, &high);
  Frame();
  Tap({100, 80});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low, 0);
  overlay->SetActive(false);
  Tap({100, 80});
  EXPECT_EQ(low, 1);
}

TEST_F(Routing, TouchesOfTheInputSystemReachTheUi) {
  int clicks = 0;
  MakeButton(canvas->transform(), {50, 50}, &clicks);
  input->PointerDown(7, {100, 80});
  input->PointerDown(8, {300, 500});
  Frame();
  // The argument is the index of the touch, not the pointer id: 7 is touch 0 and 8 is touch 1.
  EXPECT_TRUE(ui->IsTouchOnUI(0));
  EXPECT_FALSE(ui->IsTouchOnUI(1));
  input->PointerUp(7, {100, 80});
  Frame();
  EXPECT_EQ(clicks, 1);
  // The released touch is checked one frame after its click was delivered. Pointer 8 is still
  // down, but over empty space.
  Frame();
  EXPECT_FALSE(ui->IsTouchOnUI(0));
}

}  // namespace
