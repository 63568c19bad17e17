/*
 * Builds the in-game HUD in code: progress bar with stars, lives, keys, score, fever bar, coins,
 * banners, combo count, cracked glass, tutorial hand and finishing fireworks. BuildMainGameHud
 * draws the art, creates the canvas and its components, and passes them to the Build functions,
 * which create objects and store pointers to them mainly in MainItemEffect. Pieces meant for a
 * later moment are created inactive with their animation already attached. The components must
 * therefore exist before the Build functions run, and they are linked to one another at the end.
 */
#include "game/scenes/MainGameHud.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/l10n/Localization.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameLayerConfig.h"
#include "game/gameplay/FerverTimeInUi.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/gameplay/ScoreToSprite.h"
#include "game/gameplay/SpriteToText.h"
#include "game/gameplay/TimeAndStarUi.h"
#include "game/gameplay/UIGameplay.h"
#include "game/scenery/FadeColorInObject.h"
#include "game/scenes/MainGameHudArt.h"
#include "game/scenes/ScreenArt.h"

namespace Quorvel::Tarvona {

namespace {

using namespace Engine;
using TypeOfCombo = ChangeThemeConfig::TypeOfCombo;

const Color kGold{1, 0.82f, 0.28f, 1};
const Color kCyan{0.3f, 0.9f, 1, 1};
const Color kPink{1, 0.3f, 0.6f, 1};
const Color kDim{1, 1, 1, 0.22f};
const Color kTextColor{0.97f, 0.97f, 1, 1};
const Color kShadow{0.08f, 0.02f, 0.18f, 0.85f};

// The frame rate, smoothed, in a corner; made only in debug auto-play.
class FpsText : public Component {
 public:
  void Update() override {
    // A frame of no length, as when time stands still, would divide by zero below.
    if (Time::deltaTime <= 0) return;
    // Moves a tenth of the way to the newest rate: from 60, one frame of 1/30 second gives 57, so
    // a single slow frame barely shows.
    m_fps += (1 / Time::deltaTime - m_fps) * 0.1f;
    if (Text* text = GetComponent<Text>())
      text->text = "FPS " + std::to_string(static_cast<int>(m_fps));
  }

 private:
  float m_fps = 60;
};

// The HUD keeps the address of the returned template, so the template must live at least as long
// as the HUD.
const Template& FpsTemplate() {
  return Templates::Register("Prefabs/HudFps", [](GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({160, 40});
    Text* text = root.AddComponent<Text>();
    text->fontSize = 26;
    text->color = {0.6f, 1, 0.6f, 1};
    root.AddComponent<FpsText>();
  });
}

// The HUD places everything by its centre, with a deep shadow under its texts.
Text* Label(Transform& parent, const std::string& text, int size, Color color, Vector2 anchor,
            Vector2 at, Vector2 box, Text::Anchor align = Text::Anchor::MiddleCenter) {
  Text* label = ScreenArt::Label(parent, text, size, color, anchor, at, box, align);
  label->shadowColor = kShadow;
  // With the pivot in the middle, the position given is that of the text's centre relative to the
  // anchor, whatever the size of the box.
  label->rectTransform().SetPivot({0.5f, 0.5f});
  return label;
}

// Takes the name first, unlike the ScreenArt function it wraps. The centred pivot also makes scale
// animations grow evenly about the middle.
Image* Picture(const std::string& name, Transform& parent, std::shared_ptr<Sprite> sprite,
               Color color, Vector2 anchor, Vector2 at, Vector2 size) {
  Image* image = ScreenArt::Picture(parent, std::move(sprite), color, anchor, at, size, name);
  image->rectTransform().SetPivot({0.5f, 0.5f});
  return image;
}

// A one-shot pop: grows in past its size, settles, holds, and fades out.
void AddPop(GameObject& object, float length, float grow = 1.2f) {
  // The alpha track needs a CanvasGroup to fade the object with its children; one already there is
  // reused.
  if (!object.GetComponent<CanvasGroup>()) object.AddComponent<CanvasGroup>();
  auto* animator = object.AddComponent<Animator>();
  AnimationClip pop{"pop", length, false, {}};
  // The first three scale keys have fixed times up to 0.26 seconds, so length must be greater than
  // that for the keys to stay in order. The object starts at 0.4 of its size, overshoots to grow
  // and settles at 1.
  pop.tracks.push_back(
      {"",
       AnimatedProperty::LocalScale,
       {{0, Vector3(0.4f)}, {0.14f, Vector3(grow)}, {0.26f, Vector3(1)}, {length, Vector3(1)}},
       true});
  // Opaque from 0.08 seconds until 70% of the length: a pop of 0.9 seconds starts to fade at 0.63.
  pop.tracks.push_back(
      {"",
       AnimatedProperty::Alpha,
       {{0, Vector3(0)}, {0.08f, Vector3(1)}, {length * 0.7f, Vector3(1)}, {length, Vector3(0)}}});
  animator->clips.push_back(pop);
  // Must match the name given to the clip above.
  animator->defaultClip = "pop";
}

// A burst of light: swells from small while it fades.
GameObject* Burst(const std::string& name, Transform& parent, const HudArt& art, Color color,
                  float size, float length) {
  Image* glow = Picture(name, parent, art.glow, color, {0.5f, 0.5f}, {0, 0}, {size, size});
  glow->gameObject().AddComponent<CanvasGroup>();
  auto* animator = glow->gameObject().AddComponent<Animator>();
  AnimationClip burst{"burst", length, false, {}};
  // A burst of size 120 swells from 36 to 192. Its alpha falls slowly to 0.9 over the first 40% of
  // the length and then drops to 0.
  burst.tracks.push_back(
      {"", AnimatedProperty::LocalScale, {{0, Vector3(0.3f)}, {length, Vector3(1.6f)}}, true});
  burst.tracks.push_back({"",
                          AnimatedProperty::Alpha,
                          {{0, Vector3(1)}, {length * 0.4f, Vector3(0.9f)}, {length, Vector3(0)}}});
  animator->clips.push_back(burst);
  animator->defaultClip = "burst";
  // Returned inactive, with its animation in place; the code that holds the pointer has to
  // activate it.
  glow->gameObject().SetActive(false);
  return &glow->gameObject();
}

void BuildProgress(Transform& safe, const HudArt& art, MainItemEffect& effect,
                   TimeAndStarUi& progress) {
  GameObject* bar = UIFactory::CreateElement("TimeProcess", safe);
  UIFactory::Place(*bar->GetComponent<RectTransform>(), {0.5f, 1}, {0, -34}, {560, 14});
  bar->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Image* back =
      Picture("Back", bar->transform(), art.pill, {1, 1, 1, 0.16f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  back->type = Image::Type::Sliced;
  back->rectTransform().Stretch(-3);
  Image* fill = Picture("Fill", bar->transform(), art.softBar, kCyan, {0.5f, 0.5f}, {0, 0}, {0, 0});
  fill->sprite = art.pill;
  fill->type = Image::Type::Filled;
  fill->rectTransform().Stretch();
  // Begins at the configured first value rather than at zero, so that constant sets how much of
  // the bar is filled before play.
  fill->fillAmount = GameLayerConfig::SlideFirstTimeProcess;
  progress.m_sliderTimeProcess = fill;

  // The slider serves only to carry the glowing handle along the bar: its other two colours are
  // fully transparent, and it is made non-interactable so the player cannot drag it.
  Slider* slider = UIFactory::CreateSlider("Handle", bar->transform(), nullptr, art.glow,
                                           {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1});
  slider->GetComponent<RectTransform>()->Stretch();
  slider->interactable = false;
  RectTransform* handle = slider->handleRect.Get();
  handle->SetSizeDelta({44, 44});
  handle->GetComponent<Image>()->color = WithAlpha(kCyan, 0.95f);
  handle->GetComponent<Image>()->raycastTarget = false;
  // Sets the start position without telling listeners of a change.
  slider->SetValueWithoutNotify(0);
  progress.m_sliderTimeNode = slider;
  effect.m_handleStar = &handle->gameObject();

  // A mark is a fraction of the bar's width, used as the horizontal anchor: 0.5 on the 560 wide
  // bar lies 280 from its left end. The dim star stays in view, while the lit one at the same spot
  // is hidden until earned. The lit stars are stored in the order of the marks.
  for (float mark : MainGameHudStarMarks) {
    Picture("StarMark", bar->transform(), art.star, kDim, {mark, 0.5f}, {0, 0}, {38, 38});
    Image* star = Picture("Star", bar->transform(), art.starLit, {1, 1, 1, 1}, {mark, 0.5f}, {0, 0},
                          {40, 40});
    star->gameObject().SetActive(false);
    effect.m_imgStarts.push_back(star);
  }
  effect.m_spriteStarFull = art.starFull;
  // One burst serves the whole row of stars, so whoever plays it must first move it to the star
  // concerned.
  effect.m_animStarActive = Burst("StarActive", bar->transform(), art, kGold, 120, 0.8f);
}

void BuildLivesAndKeys(Transform& safe, const HudArt& art, MainItemEffect& effect) {
  Picture("Heart", safe, art.heart, kPink, {0, 1}, {48, -78}, {50, 50});
  effect.m_txtHeartCount =
      Label(safe, "x 2", 36, kTextColor, {0, 1}, {132, -78}, {110, 50}, Text::Anchor::MiddleLeft);
  constexpr int kSlots = 3;
  for (int i = 0; i < kSlots; ++i) {
    // The three slots lie at -148, -98 and -48 from the right edge; at 42 wide they leave gaps of
    // 8.
    const Vector2 at{-148 + i * 50.0f, -78};
    Image* slot = Picture("KeySlot", safe, art.keyEmpty, {1, 1, 1, 1}, {1, 1}, at, {42, 42});
    effect.m_empltyKeys.push_back(slot);
  }
  // A second loop, so that the flying keys come after all the slots among the children. Key i
  // starts exactly over slot i, and the two lists must keep the same order and length.
  for (int i = 0; i < kSlots; ++i) {
    Image* key = Picture("FlyingKey", safe, art.keyFull, {1, 1, 1, 1}, {1, 1},
                         {-148 + i * 50.0f, -78}, {42, 42});
    key->gameObject().SetActive(false);
    effect.ArrayKeys.push_back(key);
  }
  effect.m_spriteKeyFull = art.keyFull;
  effect.m_effectKeyGlow = Burst("KeyGlow", safe, art, kGold, 110, 0.6f);
  Image* trail =
      Picture("KeyTrail", safe, art.glow, WithAlpha(kGold, 0.8f), {0.5f, 0.5f}, {0, 0}, {90, 90});
  // The trail starts hidden at the centre of the safe area; unlike the bursts it has no animation
  // of its own.
  trail->gameObject().SetActive(false);
  effect.m_effectKeyTrail = &trail->gameObject();
}

void BuildScore(Transform& safe, const HudArt& art, MainItemEffect& effect) {
  GameObject* root = UIFactory::CreateElement("Score", safe);
  UIFactory::Place(*root->GetComponent<RectTransform>(), {0.5f, 1}, {0, -136}, {10, 10});
  root->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  auto* score = root->AddComponent<ScoreToSprite>();
  score->spriteNumber = art.scoreDigits;
  // The digit list must not be empty, as front() is called on it. The sprite itself may be null,
  // and then a size of 52 by 86 stands in, so the layout still works without art.
  const std::shared_ptr<Sprite>& zero = art.scoreDigits.front();
  const Vector2 size = zero ? zero->rect().size() : Vector2(52, 86);
  // The spacing is 12 less than the sprite's width, so 52 gives 40 and neighbouring digit pictures
  // overlap at their edges.
  score->sizeImage = size.x - 12;
  score->padding = 0;
  score->m_timeTextScale = 0.35f;
  constexpr int kDigits = 7;
  // Fills two sets of equal length, the digits themselves and the copies used for fading. Seven of
  // them can show scores up to 9999999.
  for (auto* set : {&score->imgNumber, &score->m_imgFade}) {
    const bool fading = set == &score->m_imgFade;
    for (int i = 0; i < kDigits; ++i) {
      Image* digit = Picture(fading ? "DigitFade" : "Digit", root->transform(), zero, {1, 1, 1, 1},
                             {0.5f, 0.5f}, {0, 0}, size);
      digit->gameObject().SetActive(false);
      set->push_back(digit);
    }
  }
  effect.m_scoreToSprite = score;
  // Comes last, because it needs the sprites, the sizes and both digit sets filled in above.
  score->DisplayScore(0);
}

void BuildCoinAndFever(Transform& safe, const HudArt& art, MainItemEffect& effect,
                       FerverTimeInUi& fever) {
  GameObject* bar = UIFactory::CreateElement("FerverBar", safe);
  UIFactory::Place(*bar->GetComponent<RectTransform>(), {0.5f, 1}, {0, -206}, {300, 18});
  bar->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Picture("Glow", bar->transform(), art.softBar, WithAlpha(kPink, 0.45f), {0.5f, 0.5f}, {0, 0},
          {380, 60});
  Image* back =
      Picture("Back", bar->transform(), art.pill, {1, 1, 1, 0.16f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  back->type = Image::Type::Sliced;
  back->rectTransform().Stretch(-3);
  Image* fill = Picture("Fill", bar->transform(), art.pill, kPink, {0.5f, 0.5f}, {0, 0}, {0, 0});
  fill->type = Image::Type::Filled;
  fill->rectTransform().Stretch();
  fill->fillAmount = 0;
  // A bar that the component already has is kept; this one is taken only when none is set.
  if (!fever.m_slideFerverTime) fever.m_slideFerverTime = fill;
  effect.m_ferverBar = bar;

  GameObject* coins = UIFactory::CreateElement("Coins", safe);
  // The coins take the same place as the fever bar, 206 below the top. They start hidden, so the
  // two do not cover each other at the outset.
  UIFactory::Place(*coins->GetComponent<RectTransform>(), {0.5f, 1}, {0, -206}, {200, 50});
  coins->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Image* icon =
      Picture("Coin", coins->transform(), art.coinFace, kGold, {0.5f, 0.5f}, {-40, 0}, {44, 44});
  // A child of the coin picture, so it follows the coin when that moves and disappears with it.
  effect.m_effectGlowCoin = Burst("CoinGlow", icon->transform(), art, kGold, 100, 0.5f);
  effect.m_imgCoin = &icon->gameObject();
  effect.m_txtCoinCount = Label(coins->transform(), "0", 36, kGold, {0.5f, 0.5f}, {30, 0}, {90, 50},
                                Text::Anchor::MiddleLeft);
  coins->SetActive(false);
  effect.m_objParentCoin = coins;
}

void BuildBanners(Transform& safe, const HudArt& art, MainItemEffect& effect) {
  struct Look {
    const char* term;
    Color color;
  };
  // The order here becomes the order in m_animsCombo, from 0 for COOL to 4 for ENDLESS_MODE. Code
  // that picks a banner by index depends on it, so a new entry in the middle would shift the later
  // ones.
  const Look looks[] = {{"COOL", kCyan},
                        {"GREAT", {0.55f, 1, 0.45f, 1}},
                        {"PERFECT", kGold},
                        {"FEVER_TIME", {1, 0.45f, 0.25f, 1}},
                        {"ENDLESS_MODE", {0.8f, 0.5f, 1, 1}}};
  Image* fire = Picture("FerverText", safe, art.glow, {1, 0.45f, 0.2f, 0.8f}, {0.5f, 0.5f},
                        {0, 250}, {640, 260});
  // Lasts 1.2 seconds against 0.9 for the banners and peaks at 1.3 instead of 1.2, so the glow
  // outlives a banner started with it.
  AddPop(fire->gameObject(), 1.2f, 1.3f);
  fire->gameObject().SetActive(false);
  effect.m_objectFerverTime = &fire->gameObject();
  effect.m_spriteFerverTime = fire;
  for (const Look& look : looks) {
    GameObject* banner = UIFactory::CreateElement(look.term, safe);
    UIFactory::Place(*banner->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 250}, {640, 120});
    banner->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    Text* text = Label(banner->transform(), Localization::Get(look.term), 76, look.color,
                       {0.5f, 0.5f}, {0, 0}, {680, 120});
    text->shadowOffset = {3, -5};
    // The pop sits on the banner and not on its text, so it scales and fades whatever the banner
    // contains.
    AddPop(*banner, 0.9f);
    banner->SetActive(false);
    effect.m_animsCombo.push_back(banner);
  }
}

void BuildCombo(Transform& safe, const HudArt& art, MainItemEffect& effect) {
  GameObject* root = UIFactory::CreateElement("CountCombo", safe);
  UIFactory::Place(*root->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 164}, {10, 10});
  root->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  auto* combo = root->AddComponent<SpriteToText>();
  combo->m_spriteNumber = art.comboDigits;
  // The list must hold at least one entry, though that entry may be null; 40 by 66 is then used.
  const std::shared_ptr<Sprite>& zero = art.comboDigits.front();
  const Vector2 size = zero ? zero->rect().size() : Vector2(40, 66);
  // Ten less than the sprite's width, so 40 gives a spacing of 30.
  combo->m_sizeImage = size.x - 10;
  combo->m_padding = 0;
  combo->m_timeTextScale = 0.3f;
  combo->m_startScale = Vector3(0.3f);
  Image* x = Picture("X", root->transform(), art.comboX, {1, 1, 1, 0}, {0.5f, 0.5f}, {0, 0},
                     art.comboX ? art.comboX->rect().size() : size);
  combo->m_xSprite = x;
  // The X goes in first, so in m_imgPosition digit i is at index i + 1, while in m_imgFade it is
  // at i. Keep this order when adding pieces.
  combo->m_imgPosition.push_back(&x->gameObject());
  // Five digits show a combo of up to 99999. They are both transparent and inactive at first,
  // whereas the X is merely transparent.
  constexpr int kDigits = 5;
  for (int i = 0; i < kDigits; ++i) {
    Image* digit =
        Picture("Digit", root->transform(), zero, {1, 1, 1, 0}, {0.5f, 0.5f}, {0, 0}, size);
    digit->gameObject().SetActive(false);
    combo->m_imgFade.push_back(digit);
    combo->m_imgPosition.push_back(&digit->gameObject());
  }
  effect.m_txtCountCombo = combo;
}

void BuildGlass(Transform& canvas, const HudArt& art, MainItemEffect& effect) {
  // Makes one full-size pane for each crack picture, and the list keeps the order of the art. With
  // no pictures the list stays empty.
  for (const std::shared_ptr<Sprite>& crack : art.crackedGlass) {
    Image* glass = UIFactory::CreateImage("BrokenGlass", canvas, crack, {1, 1, 1, 1});
    glass->rectTransform().Stretch();
    // A pane covers the whole canvas and would otherwise catch the touches meant for what lies
    // beneath.
    glass->raycastTarget = false;
    auto* fader = glass->gameObject().AddComponent<FadeColorInObject>();
    fader->m_fadeImg = glass;
    glass->gameObject().SetActive(false);
    effect.m_arrayBrokenGlass.push_back(fader);
  }
}

// A fingertip that slides from side to side over the road, with the hint below it.
void BuildTutorialHand(Transform& safe, const HudArt& art, MainItemEffect& effect) {
  GameObject* hand = UIFactory::CreateElement("HandTutorial", safe);
  UIFactory::Place(*hand->GetComponent<RectTransform>(), {0.5f, 0}, {0, 330}, {600, 260});
  hand->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Image* track = Picture("Track", hand->transform(), art.softBar, {1, 1, 1, 0.25f}, {0.5f, 0.5f},
                         {0, 40}, {420, 16});
  track->raycastTarget = false;
  GameObject* finger = UIFactory::CreateElement("Finger", hand->transform());
  UIFactory::Place(*finger->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 40}, {90, 90});
  finger->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
  Picture("Glow", finger->transform(), art.glow, WithAlpha(kCyan, 0.6f), {0.5f, 0.5f}, {0, 0},
          {170, 170});
  Picture("Ring", finger->transform(), art.ring, kTextColor, {0.5f, 0.5f}, {0, 0}, {90, 90});
  Picture("Tip", finger->transform(), art.circle, kTextColor, {0.5f, 0.5f}, {0, 0}, {46, 46});
  Label(hand->transform(), Localization::Get("TUTORIAL_HOLD_AND_SLIDE"), 36, kTextColor,
        {0.5f, 0.5f}, {0, -60}, {600, 60});
  auto* animator = hand->AddComponent<Animator>();
  AnimationClip slide{"slide", 2.4f, true, {}};
  // The track finds the fingertip by its name, so "Finger" must match the child created above. It
  // travels from -170 to 170, inside the 420 wide track that reaches from -210 to 210, and keeps
  // the track's height of 40. The first and last keys are equal, so the loop restarts without a
  // jump.
  slide.tracks.push_back({"Finger",
                          AnimatedProperty::LocalPosition,
                          {{0, {-170, 40, 0}}, {1.2f, {170, 40, 0}}, {2.4f, {-170, 40, 0}}},
                          true});
  animator->clips.push_back(slide);
  animator->defaultClip = "slide";
  hand->SetActive(false);
  effect.m_handTutorial = hand;
}

// Makes a looping shell that bursts once per period; a smaller period means more frequent bursts.
ParticleSystem* FireworkShell(Transform& parent, Vector3 at, Color color, float period,
                              std::uint32_t seed) {
  GameObject* shell = GameObject::Create("Shell", &parent);
  shell->transform().SetLocalPosition(at);
  auto* fx = shell->AddComponent<ParticleSystem>();
  fx->main.duration = period;
  fx->main.loop = true;
  fx->main.startLifetime = MinMax(0.8f, 1.4f);
  fx->main.startSpeed = MinMax(5, 9);
  fx->main.startSize = MinMax(0.4f, 0.8f);
  fx->main.gravityModifier = 0.35f;
  fx->main.startColor = color;
  fx->main.simulationSpace = ParticleSystem::SimulationSpace::World;
  fx->shape.shapeType = ParticleSystem::ShapeType::Sphere;
  fx->shape.radius = 0.3f;
  // Steady emission is off, so the sparks come solely from the burst of 70 at the start of a
  // period.
  fx->emission.rateOverTime = 0;
  fx->emission.bursts = {{0, 70}};
  fx->colorOverLifetime.enabled = true;
  // Sparks begin nearly white and reach the shell's colour at 35% of their life. They stay opaque
  // until 60% and then fade to nothing.
  fx->colorOverLifetime.color =
      Gradient({{{1, 1, 0.9f, 1}, 0}, {color, 0.35f}, {color, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
  fx->sizeOverLifetime.enabled = true;
  // A fixed seed makes a shell burst alike from run to run; the caller passes different seeds so
  // the shells do not look the same.
  fx->randomSeed = seed;
  return fx;
}

// In the world, ahead of the gun and above the road: they ride towards the camera as they burst.
void BuildFireworks(GameObject& root, MainItemEffect& effect) {
  GameObject* fireworks = GameObject::Create("FireWorkFinish", &root.transform());
  fireworks->transform().SetPosition({0, 4.5f, 30});
  // The shells' places are relative to the group at height 4.5 and depth 30. Their periods of 1.1,
  // 1.3 and 0.9 seconds differ, so they soon stop bursting together.
  FireworkShell(fireworks->transform(), {-6, 1, 0}, kPink, 1.1f, 11);
  FireworkShell(fireworks->transform(), {5, 3, 5}, kGold, 1.3f, 23);
  FireworkShell(fireworks->transform(), {0, 5, 10}, kCyan, 0.9f, 37);
  fireworks->SetActive(false);
  effect.m_fireWorkFinish = fireworks;
}

// Needs a current runtime. When that runtime has no UISystem, as in a run without UI, the art is
// drawn with a font library that lives just for this call.
HudArt DrawArt() {
  if (auto* ui = Runtime::Current().GetSystem<UISystem>()) return DrawHudArt(ui->fonts());
  FontLibrary fonts;
  return DrawHudArt(fonts);
}

}  // namespace

MainGameHud BuildMainGameHud(GameObject& root, MainGameController& controller, ObjectPool& pool) {
  // The art struct ends with this function, but its sprites are shared pointers, so the pictures
  // that use them keep them alive.
  const HudArt art = DrawArt();
  GameObject* canvasObject = UIFactory::CreateCanvas("GamePlayUI", {720, 1280}, 0.5f);
  // Placed under the root so that the HUD goes away together with the scene's other objects.
  canvasObject->transform().SetParent(&root.transform());
  GameObject* safe = UIFactory::CreateElement("SafeArea", canvasObject->transform());
  safe->AddComponent<SafeArea>();

  MainGameHud hud;
  hud.ui = canvasObject->AddComponent<UIGameplay>();
  hud.effect = canvasObject->AddComponent<MainItemEffect>();
  hud.progress = canvasObject->AddComponent<TimeAndStarUi>();
  hud.fever = canvasObject->AddComponent<FerverTimeInUi>();
  MainItemEffect& effect = *hud.effect;
  effect.MainCanvas = canvasObject->GetComponent<Canvas>();
  effect.m_objectPool = &pool;

  // The glass is parented to the canvas and not to the safe area, so cracks reach the edges of the
  // screen. The groups after it, down to the tutorial hand, go inside the safe area.
  BuildGlass(canvasObject->transform(), art, effect);
  BuildProgress(safe->transform(), art, effect, *hud.progress);
  BuildLivesAndKeys(safe->transform(), art, effect);
  BuildScore(safe->transform(), art, effect);
  BuildCoinAndFever(safe->transform(), art, effect, *hud.fever);
  BuildBanners(safe->transform(), art, effect);
  BuildCombo(safe->transform(), art, effect);
  BuildTutorialHand(safe->transform(), art, effect);
  // The fireworks are world objects, so they hang under the root and not under the canvas.
  BuildFireworks(root, effect);

  // The components are linked after the groups are filled. UIGameplay and MainItemEffect point at
  // each other, so neither can be fully set up before both exist.
  hud.ui->m_gameController = &controller;
  hud.ui->m_mainItemEffect = hud.effect;
  hud.ui->m_timeAndStarUi = hud.progress;
  hud.ui->m_ferverTimeInUi = hud.fever;
  hud.ui->m_parentFPS = safe;
  hud.ui->m_showFps = &FpsTemplate();
  effect.m_uiGamePlay = hud.ui;
  hud.progress->m_mainItemEffect = hud.effect;
  // The struct holds plain pointers to components owned by the canvas object, valid only while
  // that object lives.
  return hud;
}

}  // namespace Quorvel::Tarvona
