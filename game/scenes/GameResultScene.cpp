/*
 * Builds the result screen in code: background, song name, stars, score, coins and buttons.
 * BuildGameResultScene creates the canvas and a GameResultController, then passes both to the
 * helpers, which store in the controller the labels and objects it has to change later. The texts
 * here are placeholders, such as "0" and "+0", and button clicks go back to the controller's
 * handlers.
 */
#include "game/scenes/GameResultScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/frontend/GameResultController.h"
#include "game/scenes/ScreenArt.h"

namespace Quorvel {

namespace {

using namespace Engine;
using namespace ScreenArt;

std::string Term(const char* key) { return Localization::Get(key); }

// Three star slots, the middle one larger and higher; the lit stars start hidden.
void BuildStars(Transform& parent, const Sprites& art, GameResultController& controller) {
  // Positions are centres, measured from the top middle of the screen. The middle star reaches 150
  // to each side and an outer one 115, together 265, so at a distance of 270 they stay 5 apart.
  constexpr float kX[3] = {-270, 0, 270};
  constexpr float kY[3] = {-600, -560, -600};
  constexpr float kSize[3] = {230, 300, 230};
  Picture(parent, art.glow, WithAlpha(kGold, 0.2f), {0.5f, 1}, {0, -580}, {1000, 560}, "StarGlow")
      ->rectTransform()
      .SetPivot({0.5f, 0.5f});
  for (int i = 0; i < 3; ++i) {
    const Vector2 at{kX[i], kY[i]};
    const Vector2 size{kSize[i], kSize[i]};
    Image* slot = Picture(parent, art.star, {1, 1, 1, 0.13f}, {0.5f, 1}, at, size, "StarSlot");
    // The centre pivot makes `at` the middle of the star, so the slot and the lit star line up and
    // the larger star grows evenly around its point.
    slot->rectTransform().SetPivot({0.5f, 0.5f});
    Image* lit = Picture(parent, art.star, kGold, {0.5f, 1}, at, size, "StarActive");
    lit->rectTransform().SetPivot({0.5f, 0.5f});
    // A child of the lit star, so it is hidden and shown together with it.
    Picture(lit->transform(), art.glow, {1, 0.95f, 0.7f, 0.5f}, {0.5f, 0.5f}, {0, 0},
            size * 0.6f, "Shine");
    lit->gameObject().SetActive(false);
    // Added from left to right, so the list index is the star's position.
    controller.m_objStarsActive.emplace_back(&lit->gameObject());
  }
}

void BuildCoins(Transform& parent, const Sprites& art, GameResultController& controller) {
  Image* panel = Picture(parent, art.pill, kPanel, {0.5f, 1}, {0, -1005}, {520, 150}, "Coins");
  panel->type = Image::Type::Sliced;
  CoinIcon(panel->transform(), art, {0, 0.5f}, {100, 0}, 104);
  controller.m_txtCoinAdd = Label(panel->transform(), "+0", 84, kGold, {0, 0.5f}, {330, 0},
                                  {340, 120}, Text::Anchor::MiddleLeft);
}

void BuildButtons(Transform& parent, const Sprites& art, GameResultController& controller) {
  // The click handlers outlast this function and keep a Ref instead of a plain pointer, so a click
  // after the controller is gone does nothing.
  Ref<GameResultController> self(&controller);
  auto bind = [self](Button* button, void (GameResultController::*handler)()) {
    button->onClick.Add([self, handler] {
      if (GameResultController* c = self.Get()) (c->*handler)();
    });
  };
  Button* next = PillButton(parent, art, Term("NEXT_SONG"), kPink, {0, 560}, {780, 170});
  Picture(next->transform(), art.play, kInk, {1, 0.5f}, {-70, 0}, {70, 70}, "Icon");
  bind(next, &GameResultController::OnButtonNextSong);
  controller.m_btnNextSong = &next->gameObject();

  Button* replay = PillButton(parent, art, Term("REPLAY"), kAccent, {0, 360}, {780, 150});
  bind(replay, &GameResultController::OnButtonReplay);
  // With three stars already won the replay offer reads as a chase for a higher score.
  Button* beatBest =
      PillButton(parent, art, Term("BEAT_BEST_SCORE"), {0.95f, 0.62f, 0.12f, 1}, {0, 360}, {780, 150});
  Picture(beatBest->transform(), art.star, kInk, {0, 0.5f}, {70, 0}, {72, 72}, "Icon");
  bind(beatBest, &GameResultController::OnButtonReplay);
  // Both buttons sit at (0, 360) and call the same handler, so only one should be visible at a
  // time. The order matters: index 0 is the plain replay and index 1 the best-score offer.
  controller.m_objReplay = {Ref<GameObject>(&replay->gameObject()),
                            Ref<GameObject>(&beatBest->gameObject())};

  Button* home = PillButton(parent, art, Term("HOME"), {1, 1, 1, 0.12f}, {0, 190}, {420, 120});
  bind(home, &GameResultController::OnButtonHome);
}

}  // namespace

void BuildGameResultScene(Scene& scene) {
  const auto art = Sprites::Make();
  BackgroundCamera(scene, {0.03f, 0.02f, 0.1f, 1}, {0.25f, 0.05f, 0.33f, 1});
  Transform& screen = ScreenCanvas("ResultCanvas");
  // Created before the helpers run, because they write into its fields.
  auto* controller =
      UIFactory::CreateElement("GameResultController", screen)->AddComponent<GameResultController>();

  Picture(screen, art->glow, WithAlpha(kAccent, 0.35f), {0.5f, 1}, {0, 120}, {1400, 900}, "TopGlow");
  Label(screen, Term("RESULTS"), 46, kMutedInk, {0.5f, 1}, {0, -150}, {900, 70});
  controller->m_txtSongName = Label(screen, "", 78, kInk, {0.5f, 1}, {0, -250}, {980, 120});
  // Long song names shrink from 78 down to 40 to fit the 980 x 120 box.
  controller->m_txtSongName->resizeTextForBestFit = true;
  controller->m_txtSongName->resizeTextMaxSize = 78;
  controller->m_txtSongName->resizeTextMinSize = 40;

  BuildStars(screen, *art, *controller);
  Label(screen, Term("SCORE"), 44, kMutedInk, {0.5f, 1}, {0, -780}, {600, 60});
  controller->m_txtScore = Label(screen, "0", 150, kInk, {0.5f, 1}, {0, -840}, {1000, 170});
  controller->m_txtScore->shadowColor = {0.35f, 0.05f, 0.45f, 0.9f};
  controller->m_txtScore->shadowOffset = {5, -8};
  BuildCoins(screen, *art, *controller);
  BuildButtons(screen, *art, *controller);
}

}  // namespace Quorvel
