/*
 * Builds a demonstration scene and runs it until the display stops. RunUiGallery opens the
 * display, and BuildGallery then fills the runtime with a 3D world, a HUD, a sheet of controls and
 * a hidden pop-up. The builders hand the parts that move to one GalleryDriver, whose Update
 * animates them from the game clock each frame. Buttons change the scene through click handlers,
 * and the song list asks SongList for its rows. All the pictures come from one shared
 * GallerySprites.
 */
#include "apps/tarvona/UiGallery.h"

#include <cmath>
#include <memory>
#include <string>

#include "apps/tarvona/AppDisplay.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace Quorvel::Tarvona {

using namespace Engine;

namespace {

// Shared by the notes, the song discs and many HUD parts. Code that picks by index takes it modulo
// 3, so a change in length must reach those places too.
const Color kNoteColors[3] = {
    {1.0f, 0.25f, 0.55f, 1}, {0.2f, 0.85f, 1.0f, 1}, {1.0f, 0.82f, 0.2f, 1}};
const Color kPanel{0.08f, 0.07f, 0.16f, 0.92f};
const Color kAccent{0.55f, 0.35f, 1.0f, 1};
const Color kText{0.95f, 0.95f, 1.0f, 1};

// The pictures are drawn when the struct is constructed, so one instance is made and passed
// around. Builders that run once take it by reference; the song row template keeps a shared_ptr
// because it builds rows later.
struct GallerySprites {
  std::shared_ptr<Sprite> panel = Pictures::RoundedRect(96, 96, 36);
  std::shared_ptr<Sprite> pill = Pictures::RoundedRect(120, 120, 58);
  std::shared_ptr<Sprite> outline = Pictures::RoundedRect(96, 96, 36, 5);
  std::shared_ptr<Sprite> circle = Pictures::Circle(96);
  std::shared_ptr<Sprite> ring = Pictures::Ring(256, 26);
  std::shared_ptr<Sprite> glow = Pictures::Glow(128, 1.5f);
  std::shared_ptr<Sprite> star = Pictures::Star(96);
  std::shared_ptr<Sprite> heart = Pictures::Heart(96);
  std::shared_ptr<Sprite> play = Pictures::PlayIcon(96);
  std::shared_ptr<Sprite> pause = Pictures::PauseIcon(96);
  std::shared_ptr<Sprite> key = Pictures::KeyIcon(96);
  std::shared_ptr<Sprite> note = Pictures::MusicNoteIcon(96);
  std::shared_ptr<Sprite> disc = Pictures::Disc(128);
  std::shared_ptr<Sprite> check = Pictures::CheckIcon(96);
  std::shared_ptr<Sprite> cross = Pictures::CrossIcon(96);
};

// Moves the scene along: notes ride towards the camera and come back far away, the gun sways,
// the countdown ring and progress bars run, and the score counts up.
class GalleryDriver : public Component {
 public:
  // The scene's objects own what these pointers refer to; the driver only borrows them. BuildWorld
  // sets notes and gun, BuildHud the score, progress and fever parts, and BuildSheet the ring and
  // its number. Update uses all but gun and autoTap without a null check, so the builders must
  // have run before the first frame.
  std::vector<Transform*> notes;
  Transform* gun = nullptr;
  Image* ring = nullptr;
  Text* ringText = nullptr;
  Image* progress = nullptr;
  Slider* progressHandle = nullptr;
  Image* fever = nullptr;
  Text* score = nullptr;
  // Headless runs tap this button through the input system at 2 s, so later pictures show it.
  Ref<Button> autoTap;
  bool tapInHeadless = false;

  // Everything here except the notes is worked out afresh from the total time, so it looks the
  // same at a given second whatever the frame length. The notes add up deltaTime instead.
  void Update() override {
    const float t = static_cast<float>(Time::time);
    // The tap waits for the first frame at or after 2 s. The reference is cleared after it, so the
    // tap happens once; in a windowed run it is empty from the start.
    if (Button* button = autoTap.Get(); button && t >= 2) {
      // The point comes from the button's current screen rectangle, so the tap follows the layout
      // at any picture size. Press and release use the same pointer and the same spot, which makes
      // them one click.
      const Vector2 at = button->GetComponent<RectTransform>()->screenRect().center();
      if (auto* input = Runtime::Current().GetSystem<InputSystem>()) {
        input->PointerDown(0, at);
        input->PointerUp(0, at);
      }
      autoTap.Reset();
    }
    for (Transform* n : notes) {
      Vector3 p = n->position();
      p.z -= Time::deltaTime * 14;
      // The 24 notes stand 4 apart and so fill 96 units. Adding exactly 96 keeps the gaps even: a
      // note at -4.1 comes back at 91.9, 4 behind the one that was last. Changing the number of
      // notes or their spacing means changing this too.
      if (p.z < -4) p.z += 96;
      n->SetPosition(p);
    }
    // The sway reaches 2.4 to each side, just short of the outer note lanes at 2.5.
    if (gun) gun->SetPosition({std::sin(t * 1.7f) * 2.4f, 0.45f, 0});
    // The countdown restarts every 5 s. At t = 7.3 it is 2.3, so the ring is 0.54 full and the
    // number is 3, from 2.7 rounded up. Since fmod stays below 5, the number runs from 5 to 1 and
    // never shows 0.
    const float countdown = std::fmod(t, 5.0f);
    ring->fillAmount = 1 - countdown / 5;
    ringText->text = std::to_string(static_cast<int>(std::ceil(5 - countdown)));
    // Runs from 0.3 to just under 1 in 20 s and then starts again; at t = 10 it is 0.65. The fill
    // and the slider handle get the same value, which keeps the handle on the end of the bar.
    const float song = std::fmod(t / 20, 1.0f) * 0.7f + 0.3f;
    progress->fillAmount = song;
    progressHandle->SetValueWithoutNotify(song);
    // Scaled and shifted so the sine stays within 0 to 1, the range of a fill; one swing takes
    // about 7.9 s.
    fever->fillAmount = 0.5f + 0.5f * std::sin(t * 0.8f);
    score->text = std::to_string(12000 + static_cast<int>(t * 130));
  }
};

// One row of the song list. The template in RegisterSongRow fills in the pointers when it builds a
// row, and Show then writes every part that depends on the index, so a row that served another
// song carries nothing over.
class SongRow : public ListViewCell {
 public:
  Text* title = nullptr;
  Text* detail = nullptr;
  Image* disc = nullptr;
  std::vector<Image*> stars;
  void Show(int index) {
    title->text = "Song " + std::to_string(index + 1);
    detail->text = index % 3 == 0   ? "Electro  ·  128 BPM"
                   : index % 3 == 1 ? "Pop  ·  110 BPM"
                                    : "Latin  ·  96 BPM";
    disc->color = kNoteColors[index % 3];
    // The first index % 4 stars are gold and the rest faint: index 6 gives two gold stars, index 4
    // none. The loop expects three entries in stars, as many as the template adds.
    for (int s = 0; s < 3; ++s)
      stars[static_cast<std::size_t>(s)]->color =
          s < index % 4 ? Color{1, 0.85f, 0.25f, 1} : Color{1, 1, 1, 0.18f};
  }
};

// Supplies the list with rows made up from their index, so no song data is stored. The row
// template has to be set before the list first loads, because GetCellView dereferences it.
class SongList : public Component, public ListViewDataSource {
 public:
  const Template* row = nullptr;
  int GetNumberOfCells(ListView&) override { return 10000; }
  float GetCellViewSize(ListView&, int) override { return 150; }
  ListViewCell* GetCellView(ListView& list, int dataIndex, int) override {
    // The cast holds because the template puts a SongRow on the root of each row it builds.
    // Another template in row would need another cell type here.
    auto* cell = static_cast<SongRow*>(list.GetCellView(*row));
    if (cell) cell->Show(dataIndex);
    return cell;
  }
};

// Registers a recipe for a row rather than building one. The lambda holds its own share of the
// sprites, so they stay alive for rows made after this function has returned.
const Template& RegisterSongRow(std::shared_ptr<GallerySprites> art) {
  return Templates::Register("Gallery/SongRow", [art](GameObject& root) {
    root.AddComponent<RectTransform>();
    Image* bg = root.AddComponent<Image>();
    bg->sprite = art->panel;
    bg->type = Image::Type::Sliced;
    bg->color = {1, 1, 1, 0.07f};
    auto* row = root.AddComponent<SongRow>();
    row->disc = UIFactory::CreateImage("Disc", root.transform(), art->disc);
    UIFactory::Place(row->disc->rectTransform(), {0, 0.5f}, {20, 0}, {110, 110});
    row->title = UIFactory::CreateText("Title", root.transform(), "", 42, kText);
    row->title->font = FontLibrary::DefaultBoldFont();
    row->title->alignment = Text::Anchor::LowerLeft;
    UIFactory::Place(row->title->rectTransform(), {0, 0.5f}, {150, 0}, {520, 60});
    // The title's pivot is its lower left corner and the detail's is its upper left one. Both sit
    // by the row's middle line, so the title stands above that line and the detail hangs below it.
    row->title->rectTransform().SetPivot({0, 0});
    row->detail = UIFactory::CreateText("Detail", root.transform(), "", 30, {0.7f, 0.7f, 0.85f, 1});
    row->detail->alignment = Text::Anchor::UpperLeft;
    UIFactory::Place(row->detail->rectTransform(), {0, 0.5f}, {150, -4}, {520, 44});
    row->detail->rectTransform().SetPivot({0, 1});
    // Offsets are taken from the row's right edge: -240, -188 and -136, which leaves the space
    // nearest the edge to the play button. The order of creation is the order in which Show lights
    // them.
    for (int s = 0; s < 3; ++s) {
      Image* star = UIFactory::CreateImage("Star", root.transform(), art->star);
      UIFactory::Place(star->rectTransform(), {1, 0.5f}, {-240 + s * 52.0f, 0}, {46, 46});
      star->raycastTarget = false;
      row->stars.push_back(star);
    }
    Button* play = UIFactory::CreateButton("Play", root.transform(), art->pill, kAccent, "");
    UIFactory::Place(*play->GetComponent<RectTransform>(), {1, 0.5f}, {-24, 0}, {96, 96});
    Image* icon = UIFactory::CreateImage("Icon", play->transform(), art->play, kText);
    icon->rectTransform().Stretch(26);
    // The icon lies over the button, so it is kept out of hit tests and leaves the pointer to the
    // button.
    icon->raycastTarget = false;
  });
}

// Builds the 3D part around a road along z and hands the notes and the gun to the driver. The
// camera stands behind and above the gun and looks down the road, so objects with falling z come
// towards it.
void BuildWorld(GalleryDriver& driver, const GallerySprites& art) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 5.2f, -7.5f});
  cam->transform().SetEulerAngles({24, 0, 0});
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 62;
  camera->backgroundTop = {0.02f, 0.01f, 0.08f, 1};
  camera->backgroundBottom = {0.22f, 0.05f, 0.3f, 1};

  // Makes a box of its own mesh and material, so one box can be changed without touching the
  // others. The emission strength travels as the alpha of the emission colour, while glow is a
  // separate value: 0 for scenery, above 0 for the notes and the gun.
  auto addBox = [](const std::string& name, Vector3 at, Vector3 size, Color color, float emission,
                   float glow) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Box(size);
    r->material = Material::Create(color);
    r->material->emission = WithAlpha(color, emission);
    r->material->glow = glow;
    return o;
  };
  GameObject* road = GameObject::Create("Road");
  road->transform().SetPosition({0, 0, 45});
  auto* roadRenderer = road->AddComponent<MeshRenderer>();
  roadRenderer->mesh = Mesh::Plane(8, 100, 50);
  roadRenderer->material = Material::Create({0.06f, 0.05f, 0.14f, 1});
  // The road is 8 wide and 100 long, centred at z = 45, so it spans x from -4 to 4 and z from -5
  // to 95. The borders lie just inside its edges and use the same length and centre.
  for (float x : {-3.95f, 3.95f})
    addBox("Border", {x, 0.05f, 45}, {0.12f, 0.1f, 100}, kAccent, 0.9f, 0);
  // Midway between the lane centres at -2.5, 0 and 2.5.
  for (float x : {-1.25f, 1.25f})
    addBox("Lane", {x, 0.01f, 45}, {0.05f, 0.02f, 100}, {0.4f, 0.3f, 0.8f, 1}, 0.3f, 0);
  for (int i = 0; i < 10; ++i) {
    const float side = i % 2 == 0 ? -7.5f : 7.5f;
    // The remainder varies the heights without a random generator: 3, 5, 7, 4, 6 and then the same
    // again. Placing the centre at half the height stands each pillar on the ground.
    const float h = 3 + (i * 7 % 5);
    addBox("Pillar", {side, h * 0.5f, 10 + i * 9.0f}, {1.2f, h, 1.2f}, {0.16f, 0.1f, 0.32f, 1},
           0.15f, 0);
  }
  const float lanes[3] = {-2.5f, 0, 2.5f};
  for (int i = 0; i < 24; ++i) {
    // Both patterns repeat every three notes, so each colour keeps to one lane: notes 0, 1 and 2
    // get colours 0, 1 and 2 in lanes 0, 2 and 1. The notes start from z = 6 to 98, the 96-unit
    // cycle that Update relies on.
    const Color c = kNoteColors[(i * 7) % 3];
    GameObject* n = addBox("Note", {lanes[(i * 5) % 3], 0.4f, 6 + i * 4.0f}, {1.6f, 0.7f, 0.7f}, c,
                           0.55f, 2.2f);
    driver.notes.push_back(&n->transform());
  }
  GameObject* gun =
      addBox("Gun", {0, 0.45f, 0}, {1.1f, 0.6f, 1.1f}, {0.95f, 0.95f, 1, 1}, 0.4f, 1.6f);
  auto* trail = gun->AddComponent<TrailRenderer>();
  trail->startWidth = 0.9f;
  trail->time = 0.35f;
  trail->colorGradient = Gradient::Between({0.6f, 0.8f, 1, 0.8f}, {0.6f, 0.3f, 1, 0});
  driver.gun = &gun->transform();

  GameObject* burst = GameObject::Create("Burst");
  burst->transform().SetPosition({0, 1, 16});
  // Turns the object's forward axis straight up, so the cone throws its particles into the air.
  burst->transform().SetEulerAngles({-90, 0, 0});
  auto* fx = burst->AddComponent<ParticleSystem>();
  fx->main.duration = 1.2f;
  fx->main.startLifetime = MinMax(0.6f, 1.1f);
  fx->main.startSpeed = MinMax(3, 9);
  fx->main.startSize = MinMax(0.3f, 0.8f);
  fx->main.gravityModifier = 0.6f;
  fx->main.startColor = {1, 0.7f, 0.3f, 1};
  fx->shape.shapeType = ParticleSystem::ShapeType::Cone;
  fx->shape.angle = 40;
  // With no steady rate, all particles come from the burst of 90 at the start. The longest lives
  // 1.1 s, so the burst has died out before the 1.2 s duration ends.
  fx->emission.rateOverTime = 0;
  fx->emission.bursts = {{0, 90}};
  fx->colorOverLifetime.enabled = true;
  // Two sets of keys, each a value with its time: the colour goes from pale yellow to pink, and
  // the alpha falls from 1 to 0, so particles fade out instead of vanishing.
  fx->colorOverLifetime.color =
      Gradient({{{1, 1, 0.6f, 1}, 0}, {{1, 0.3f, 0.6f, 1}, 1}}, {{1, 0}, {0, 1}});
  fx->sizeOverLifetime.enabled = true;

  GameObject* sparkle = GameObject::Create("Sparkle");
  sparkle->transform().SetPosition({-4.6f, 3.2f, 22});
  auto* sprite = sparkle->AddComponent<SpriteRenderer>();
  sprite->sprite = art.star;
  sprite->faceCamera = true;
  sprite->color = kNoteColors[2];
  sparkle->transform().SetLocalScale(Vector3(1.8f));
  GameObject* heart = GameObject::Create("Heart");
  heart->transform().SetPosition({4.8f, 3.5f, 26});
  auto* heartSprite = heart->AddComponent<SpriteRenderer>();
  heartSprite->sprite = art.heart;
  heartSprite->faceCamera = true;
  heartSprite->color = kNoteColors[0];
  heart->transform().SetLocalScale(Vector3(2));
}

// Returns the text so that the caller can keep it for later updates, as with the score, or adjust
// its colour or pivot.
Text* Label(Transform& parent, const std::string& text, int size, Vector2 anchor, Vector2 at,
            Vector2 box, Text::Anchor align = Text::Anchor::MiddleCenter) {
  Text* t = UIFactory::CreateText("Text", parent, text, size, kText);
  t->font = FontLibrary::DefaultBoldFont();
  t->alignment = align;
  t->shadowColor = {0, 0, 0, 0.5f};
  UIFactory::Place(t->rectTransform(), anchor, at, box);
  return t;
}

Image* Panel(Transform& parent, const GallerySprites& art, Vector2 anchor, Vector2 at, Vector2 size,
             Color color = kPanel) {
  Image* p = UIFactory::CreateImage("Panel", parent, art.panel, color);
  UIFactory::Place(p->rectTransform(), anchor, at, size);
  return p;
}

// Anchored to the parent's top left corner, so a negative y in `at` goes down. The label also
// becomes the object's name. Callers then move the pivot to the top left, which makes `at` the
// position of that corner.
Button* MakeButton(Transform& parent, const GallerySprites& art, const std::string& label,
                   Color color, Vector2 at, Vector2 size) {
  Button* b = UIFactory::CreateButton(label, parent, art.pill, color, label, 38);
  UIFactory::Place(*b->GetComponent<RectTransform>(), {0, 1}, at, size);
  return b;
}

// Builds the parts that stay on screen during play and stores in the driver those that Update
// changes. The texts and fills set here last only until the first Update.
void BuildHud(Transform& safe, GalleryDriver& driver, const GallerySprites& art) {
  Image* top = Panel(safe, art, {0.5f, 1}, {0, -24}, {1030, 170});
  Transform& bar = top->transform();
  Image* heart = UIFactory::CreateImage("Heart", bar, art.heart, kNoteColors[0]);
  UIFactory::Place(heart->rectTransform(), {0, 0.5f}, {30, 0}, {72, 72});
  Label(bar, "x 2", 44, {0, 0.5f}, {112, 0}, {110, 70}, Text::Anchor::MiddleLeft);
  Image* key = UIFactory::CreateImage("Key", bar, art.key, kNoteColors[2]);
  UIFactory::Place(key->rectTransform(), {0, 0.5f}, {228, 0}, {70, 70});
  Label(bar, "3", 44, {0, 0.5f}, {304, 0}, {60, 70}, Text::Anchor::MiddleLeft);
  driver.score =
      Label(bar, "12000", 64, {1, 0.5f}, {-36, 12}, {420, 80}, Text::Anchor::MiddleRight);
  Label(bar, "SCORE", 26, {1, 0.5f}, {-36, -44}, {300, 36}, Text::Anchor::MiddleRight)->color = {
      0.7f, 0.7f, 0.9f, 1};

  // Song progress: a filled bar with star marks and a slider handle riding it.
  GameObject* track = UIFactory::CreateElement("Progress", safe);
  UIFactory::Place(*track->GetComponent<RectTransform>(), {0.5f, 1}, {0, -220}, {900, 26});
  Image* back = UIFactory::CreateImage("Back", track->transform(), art.pill, {1, 1, 1, 0.15f});
  back->rectTransform().Stretch();
  driver.progress = UIFactory::CreateImage("Fill", track->transform(), art.pill, kNoteColors[1]);
  driver.progress->rectTransform().Stretch();
  driver.progress->type = Image::Type::Filled;
  // Only the handle is meant to be seen: the slider has no background sprite and its first two
  // colours are fully transparent, so the fill image beneath shows the progress. It takes no
  // input, since Update sets its value.
  driver.progressHandle = UIFactory::CreateSlider("Handle", track->transform(), nullptr, art.circle,
                                                  {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1});
  driver.progressHandle->GetComponent<RectTransform>()->Stretch();
  driver.progressHandle->interactable = false;
  // The anchor's x is the fraction of the track, so the stars stand at 40, 70 and 100 percent of
  // it, whatever its width. Their colours are fixed here: the first is gold and the others faint.
  for (float f : {0.4f, 0.7f, 1.0f}) {
    Image* star =
        UIFactory::CreateImage("Star", track->transform(), art.star,
                               f < 0.6f ? Color{1, 0.85f, 0.25f, 1} : Color{1, 1, 1, 0.35f});
    UIFactory::Place(star->rectTransform(), {f, 0.5f}, {0, 0}, {64, 64});
    star->rectTransform().SetPivot({0.5f, 0.5f});
  }

  // Fever meter: a vertical fill with a glow behind it.
  Image* feverGlow =
      UIFactory::CreateImage("FeverGlow", safe, art.glow, WithAlpha(kNoteColors[0], 0.5f));
  UIFactory::Place(feverGlow->rectTransform(), {1, 0.5f}, {-10, 260}, {150, 520});
  Image* feverBack = Panel(safe, art, {1, 0.5f}, {-50, 260}, {70, 440}, {1, 1, 1, 0.12f});
  driver.fever = UIFactory::CreateImage("Fever", feverBack->transform(), art.pill, kNoteColors[0]);
  driver.fever->rectTransform().Stretch(8);
  driver.fever->type = Image::Type::Filled;
  driver.fever->fillMethod = Image::FillMethod::Vertical;
  driver.fever->fillOrigin = Image::FillOrigin::Bottom;

  // A banner that pulses: an animator clip of scale and opacity.
  GameObject* banner = UIFactory::CreateElement("Banner", safe);
  UIFactory::Place(*banner->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 330}, {600, 120});
  // The Alpha track below fades the banner as a whole through this group, text and shadow
  // together.
  banner->AddComponent<CanvasGroup>();
  Text* perfect = Label(banner->transform(), "PERFECT!", 96, {0.5f, 0.5f}, {0, 0}, {700, 130});
  perfect->color = kNoteColors[2];
  perfect->shadowColor = {0.35f, 0.02f, 0.2f, 0.9f};
  perfect->shadowOffset = {4, -6};
  auto* animator = banner->AddComponent<Animator>();
  // The text swells from 0.6 to 1.15 by 0.25 s, settles at 1 by 0.45 s and stays there, while the
  // opacity falls to 0 at 1.6 s. The clip repeats, and because it ends and begins invisible, the
  // jump in scale from 1 back to 0.6 is not seen. The empty path means the banner itself.
  AnimationClip pulse{"pulse", 1.6f, true, {}};
  pulse.tracks.push_back(
      {"",
       AnimatedProperty::LocalScale,
       {{0, Vector3(0.6f)}, {0.25f, Vector3(1.15f)}, {0.45f, Vector3(1)}, {1.6f, Vector3(1)}},
       true});
  pulse.tracks.push_back(
      {"",
       AnimatedProperty::Alpha,
       {{0, Vector3(0)}, {0.2f, Vector3(1)}, {1.1f, Vector3(1)}, {1.6f, Vector3(0)}}});
  animator->clips.push_back(pulse);
  animator->defaultClip = "pulse";
}

// Builds the lower panel with the controls and the song list, and wires the buttons. It gives the
// driver the ring and its number, and reads tapInHeadless from it, so that flag has to be set
// before this call.
void BuildSheet(Transform& safe, GalleryDriver& driver, const GallerySprites& art,
                const Template& row, GameObject& popup) {
  Image* sheet = Panel(safe, art, {0.5f, 0}, {0, 20}, {1040, 900});
  Transform& s = sheet->transform();
  Label(s, "UI GALLERY", 52, {0, 1}, {40, -30}, {600, 70}, Text::Anchor::MiddleLeft)
      ->rectTransform()
      .SetPivot({0, 1});

  Button* play = MakeButton(s, art, "PLAY", kAccent, {40, -120}, {300, 110});
  Text* clicks =
      Label(s, "Tap PLAY", 34, {0, 1}, {360, -120}, {330, 110}, Text::Anchor::MiddleLeft);
  clicks->rectTransform().SetPivot({0, 1});
  // The count lives on the heap because it must outlast this function and because copies of the
  // handler must share one number. The text is a plain pointer to an object on the same sheet as
  // the button.
  auto count = std::make_shared<int>(0);
  play->onClick.Add(
      [clicks, count] { clicks->text = "Clicked " + std::to_string(++*count) + "x"; });
  play->GetComponent<RectTransform>()->SetPivot({0, 1});
  Button* disabled = MakeButton(s, art, "LOCKED", kNoteColors[1], {700, -120}, {300, 110});
  disabled->interactable = false;
  disabled->GetComponent<RectTransform>()->SetPivot({0, 1});

  // Countdown ring (radial fill) with its number.
  Image* ringBack = UIFactory::CreateImage("RingBack", s, art.ring, {1, 1, 1, 0.12f});
  UIFactory::Place(ringBack->rectTransform(), {1, 1}, {-40, -260}, {150, 150});
  // The same sprite as the faint ring behind it, at the same size, so the faint one shows wherever
  // the fill has run out.
  driver.ring = UIFactory::CreateImage("Ring", ringBack->transform(), art.ring, kNoteColors[2]);
  driver.ring->rectTransform().Stretch();
  driver.ring->type = Image::Type::Filled;
  driver.ring->fillMethod = Image::FillMethod::Radial360;
  driver.ring->fillOrigin = Image::FillOrigin::Top;
  driver.ringText = Label(ringBack->transform(), "5", 56, {0.5f, 0.5f}, {0, 0}, {120, 100});

  Label(s, "Volume", 32, {0, 1}, {40, -270}, {200, 60}, Text::Anchor::MiddleLeft)
      ->rectTransform()
      .SetPivot({0, 1});
  Slider* volume =
      UIFactory::CreateSlider("Volume", s, art.pill, art.circle, {1, 1, 1, 0.15f}, kAccent, kText);
  UIFactory::Place(*volume->GetComponent<RectTransform>(), {0, 1}, {250, -285}, {520, 30});
  volume->GetComponent<RectTransform>()->SetPivot({0, 1});
  volume->SetValue(0.65f);

  Button* open = MakeButton(s, art, "POP-UP", kNoteColors[0], {40, -360}, {300, 90});
  open->GetComponent<RectTransform>()->SetPivot({0, 1});
  // The scripted tap is aimed at the button that opens the pop-up, so headless pictures taken
  // later than 2 s show it. In a window the reference stays empty and the user does the tapping.
  driver.autoTap.Reset(driver.tapInHeadless ? open : nullptr);
  GameObject* popupRef = &popup;
  // The pop-up is made active before its clip is restarted, and the restart makes each opening
  // play from the beginning rather than show the end of the last one.
  open->onClick.Add([popupRef] {
    popupRef->SetActive(true);
    popupRef->GetComponent<Animator>()->Restart("show");
  });
  for (int i = 0; i < 4; ++i) {
    const std::shared_ptr<Sprite> icons[4] = {art.note, art.check, art.cross, art.pause};
    Image* icon = UIFactory::CreateImage("Icon", s, icons[i],
                                         i == 1   ? kNoteColors[1]
                                         : i == 2 ? kNoteColors[0]
                                                  : kText);
    UIFactory::Place(icon->rectTransform(), {0, 1}, {400 + i * 90.0f, -405}, {66, 66});
  }

  GameObject* listObject = UIFactory::CreateElement("Songs", s);
  UIFactory::Place(*listObject->GetComponent<RectTransform>(), {0.5f, 0}, {0, 24}, {990, 420});
  auto* list = listObject->AddComponent<ListView>();
  list->spacing = 12;
  auto* songs = listObject->AddComponent<SongList>();
  // The row template must be in place before the data source is set and loaded, since loading asks
  // SongList for cells.
  songs->row = &row;
  list->SetDataSource(songs);
  list->ReloadData(0);
}

// Fills the pop-up but leaves it active; BuildGallery hides it once everything is built. Closing
// only deactivates it, so the same objects serve the next opening.
void BuildPopup(GameObject& popup, const GallerySprites& art) {
  popup.AddComponent<CanvasGroup>();
  popup.GetComponent<RectTransform>()->Stretch();
  Image* dim = UIFactory::CreateImage("Dim", popup.transform(), nullptr, {0, 0, 0, 0.6f});
  dim->rectTransform().Stretch();
  Image* box =
      Panel(popup.transform(), art, {0.5f, 0.5f}, {0, 80}, {820, 620}, {0.12f, 0.1f, 0.24f, 1});
  // The second track of the clip below finds the box by this name. Panel calls every panel
  // \"Panel\", so without the new name the track would have no target.
  box->gameObject().name = "Box";
  Image* frame = UIFactory::CreateImage("Frame", box->transform(), art.outline, kAccent);
  frame->rectTransform().Stretch();
  frame->raycastTarget = false;
  Label(box->transform(), "CONTINUE?", 64, {0.5f, 1}, {0, -60}, {700, 90});
  Image* disc = UIFactory::CreateImage("Disc", box->transform(), art.disc, kNoteColors[1]);
  UIFactory::Place(disc->rectTransform(), {0.5f, 0.5f}, {0, 20}, {220, 220});
  Button* close =
      UIFactory::CreateButton("Close", box->transform(), art.pill, kNoteColors[1], "CLOSE", 40);
  UIFactory::Place(*close->GetComponent<RectTransform>(), {0.5f, 0}, {0, 50}, {360, 110});
  GameObject* popupRef = &popup;
  close->onClick.Add([popupRef] { popupRef->SetActive(false); });
  auto* animator = popup.AddComponent<Animator>();
  // Plays once in 0.35 s. The whole pop-up, dimmed background included, fades in by 0.25 s, while
  // the box alone grows to 1.05 and settles at 1.
  AnimationClip show{"show", 0.35f, false, {}};
  show.tracks.push_back({"", AnimatedProperty::Alpha, {{0, Vector3(0)}, {0.25f, Vector3(1)}}});
  show.tracks.push_back({"Box",
                         AnimatedProperty::LocalScale,
                         {{0, Vector3(0.7f)}, {0.25f, Vector3(1.05f)}, {0.35f, Vector3(1)}},
                         true});
  animator->clips.push_back(show);
}

// The order matters: the driver comes first because the builders fill it in, and the pop-up exists
// before the sheet, whose button opens it. The pop-up has a canvas of its own outside the safe
// area, so its dimmed background can cover the full screen.
void BuildGallery(const std::shared_ptr<GallerySprites>& art, bool headless) {
  Runtime::BuildScope build;
  GameObject* root = GameObject::Create("Gallery");
  auto* driver = root->AddComponent<GalleryDriver>();
  driver->tapInHeadless = headless;
  BuildWorld(*driver, *art);
  GameObject* canvas = UIFactory::CreateCanvas("Canvas", {1080, 1920}, 0);
  GameObject* safe = UIFactory::CreateElement("SafeArea", canvas->transform());
  safe->AddComponent<SafeArea>();
  BuildHud(safe->transform(), *driver, *art);
  GameObject* popupCanvas = UIFactory::CreateCanvas("PopUps", {1080, 1920}, 0, 10);
  GameObject* popup = UIFactory::CreateElement("PopUp", popupCanvas->transform());
  BuildPopup(*popup, *art);
  BuildSheet(safe->transform(), *driver, *art, RegisterSongRow(art), *popup);
  popup->SetActive(false);
}

}  // namespace

// Input is installed before the display because Open hands that system to SdlInput. The display is
// declared after the runtime and so is destroyed before it, which its pointer to the runtime
// requires.
int RunUiGallery(const UiGalleryOptions& options) {
  auto requests = ParseScreenshotRequests(options.screenshots);
  // Checked before anything is opened, so a malformed request fails without a window appearing.
  if (!requests) return 2;
  Runtime runtime;
  InputSystem::Install(runtime);
  auto display = AppDisplay::Open(runtime, {.headless = options.headless,
                                            .title = "Tarvona - UI gallery",
                                            .width = options.width,
                                            .height = options.height,
                                            .screenshots = std::move(*requests)});
  if (!display) return 1;
  auto art = std::make_shared<GallerySprites>();
  BuildGallery(art, options.headless);
  // Headless without screenshots: one second, to show the gallery runs.
  display->Run(options.fixedDeltaTime, options.screenshots.empty() ? 1.0 : 0, nullptr);
  // Closing the window before a screenshot's time also gives 1, since that picture was never
  // saved.
  return display->FailedScreenshots() == 0 ? 0 : 1;
}

}  // namespace Quorvel::Tarvona
