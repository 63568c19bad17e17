/*
 * Builds the loading screen out of UI elements and hands the parts that change to a
 * LoadingSceneController. BuildLoadingScene makes the backdrop and the controller first, because
 * BuildProgress and BuildFailure store their groups, bar and percentage text in it. The failure
 * panel starts hidden, and its buttons call back into the controller.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/frontend/LoadingSceneController.h"
#include "game/scenes/ScreenArt.h"

namespace Quorvel {

namespace {

using namespace Engine;
using namespace ScreenArt;

void BuildProgress(Transform& screen, const Sprites& art, LoadingSceneController& controller) {
  GameObject* group = UIFactory::CreateElement("Loading", screen);
  UIFactory::Place(*group->GetComponent<RectTransform>(), {0.5f, 0}, {0, 300}, {860, 220});
  Transform& g = group->transform();
  Label(g, Localization::Get("LOADING"), 48, kMutedInk, {0.5f, 1}, {0, 0}, {860, 70});
  // The trough is 840 by 44 and the fill 800 by 16, both centred, which leaves a margin of 20 at
  // the ends and 14 above and below.
  Image* back = Picture(g, art.pill, {1, 1, 1, 0.12f}, {0.5f, 0.5f}, {0, -10}, {840, 44}, "Bar");
  back->type = Image::Type::Sliced;
  // A plain bar: a filled picture would squeeze its rounded ends as it grows.
  Image* fill = Picture(back->transform(), nullptr, kCyan, {0.5f, 0.5f}, {0, 0}, {800, 16}, "Fill");
  fill->type = Image::Type::Filled;
  // Starts empty to agree with the "0%" set as the first percentage text.
  fill->fillAmount = 0;
  controller.m_imgLoadingPercent = fill;
  controller.m_txtLoadingPercent = Label(g, "0%", 52, kInk, {0.5f, 0}, {0, 0}, {400, 70});
  controller.m_objLoading = group;
}

void BuildFailure(Transform& screen, const Sprites& art, LoadingSceneController& controller) {
  Image* panel = Picture(screen, art.panel, {0.12f, 0.08f, 0.26f, 0.96f}, {0.5f, 0}, {0, 120},
                         {940, 820}, "LoadingFailed");
  panel->type = Image::Type::Sliced;
  panel->raycastTarget = true;
  Transform& p = panel->transform();
  Picture(p, art.cross, kPink, {0.5f, 1}, {0, -60}, {110, 110}, "Icon");
  Label(p, Localization::Get("LOADING_FAILED"), 60, kInk, {0.5f, 1}, {0, -190}, {860, 80});
  Text* notice = Label(p, Localization::Get("NOTICE_LOADING_FAILED"), 38, kMutedInk, {0.5f, 1},
                       {0, -290}, {800, 110});
  notice->font.clear();
  // The buttons hold this reference rather than a bare pointer, so a click after the controller is
  // gone finds null and does nothing.
  Ref<LoadingSceneController> self(&controller);
  auto bind = [self](Button* button, void (LoadingSceneController::*handler)()) {
    button->onClick.Add([self, handler] {
      if (LoadingSceneController* c = self.Get()) (c->*handler)();
    });
  };
  bind(PillButton(p, art, Localization::Get("RELOAD"), kAccent, {0, 250}, {700, 130}),
       &LoadingSceneController::OnButtonReload);
  // Back and Cancel share a row: they sit 360 apart and are 330 wide, so a gap of 30 remains
  // between them.
  bind(PillButton(p, art, Localization::Get("BACK"), {1, 1, 1, 0.14f}, {-180, 80}, {330, 110}),
       &LoadingSceneController::OnButtonBack);
  bind(PillButton(p, art, Localization::Get("CANCEL_DOWNLOAD"), {1, 1, 1, 0.14f}, {180, 80},
                  {330, 110}),
       &LoadingSceneController::OnButtonCancelDownload);
  // Hidden once its contents are complete. The controller receives the whole panel, so switching
  // that one object shows or hides the message and its buttons together.
  panel->gameObject().SetActive(false);
  controller.m_objLoadingFailed = &panel->gameObject();
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  const auto art = Sprites::Make();
  BackgroundCamera(scene, {0.02f, 0.02f, 0.09f, 1}, {0.16f, 0.04f, 0.28f, 1});
  Transform& screen = ScreenCanvas("LoadingCanvas");
  // Has to exist before the two groups are built, since both write their objects into its fields.
  auto* controller =
      UIFactory::CreateElement("LoadingSceneController", screen)->AddComponent<LoadingSceneController>();
  Picture(screen, art->glow, WithAlpha(kAccent, 0.45f), {0.5f, 0.5f}, {0, 160}, {1200, 1200}, "Glow");
  Picture(screen, art->disc, {0.85f, 0.8f, 1, 0.9f}, {0.5f, 0.5f}, {0, 200}, {420, 420}, "Disc");
  Picture(screen, art->circle, kPink, {0.5f, 0.5f}, {0, 200}, {120, 120}, "Label");
  Label(screen, "TARVONA", 120, kInk, {0.5f, 0.5f}, {0, -170}, {1000, 160});
  BuildProgress(screen, *art, *controller);
  BuildFailure(screen, *art, *controller);
}

}  // namespace Quorvel
