/*
 * Registers a template for each gun model and assembles the gun object when a template is used.
 * Painting is put off until a model is first built; the painted frames then sit in a cache shared
 * by later builds of the same model. DrawFrames puts the idle poses before the attack poses, and
 * BuildModel relies on that order when it numbers the frames of the two clips.
 */
#include "game/gameplay/GunModelTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AnimationNameDefine.h"
#include "game/gameplay/GunModelPictures.h"

namespace Quorvel::Tarvona {

namespace {

using Engine::SpriteClip;
using Engine::SpriteSkin;

struct GunModel {
  const char* name;
  GunLook look;
};

// The name completes the template path, so "bulwark" is registered as "GunTarget/bulwark"; the
// look is handed to the painter unchanged.
const GunModel kModels[] = {
    {"default_gun", {1, 56, 54, 16}},
    {"twin_spark", {2, 54, 50, 12}},
    {"bulwark", {1, 66, 44, 21}},
    {"tempest", {1, 46, 66, 12}},
};

// Four frames of a slow glow, then four of a shot that settles back.
const GunPose kIdle[] = {{0, 0, 0.75f}, {0, 0, 0.9f}, {0, 0, 1}, {0, 0, 0.9f}};
const GunPose kAttack[] = {{10, 1, 1.3f}, {7, 0.6f, 1.15f}, {3, 0.25f, 1}, {1, 0, 0.9f}};
constexpr float kIdleRate = 6;
constexpr float kAttackRate = 40;
// The hull of the default gun is two units wide, most of a lane.
constexpr float kPixelsPerUnit = 56;

// The cached pictures of one model: eight frames, idle first, and one skin per theme colour.
struct GunFrames {
  std::vector<std::shared_ptr<Engine::Sprite>> frames;
  std::vector<SpriteSkin> skins;
};

GunFrames DrawFrames(const GunLook& look, const std::vector<Engine::Color>& colors) {
  GunFrames drawn;
  for (const GunPose& pose : kIdle)
    drawn.frames.push_back(PaintGunFrame(DrawGunMask(look, pose), kPixelsPerUnit));
  for (const GunPose& pose : kAttack)
    drawn.frames.push_back(PaintGunFrame(DrawGunMask(look, pose), kPixelsPerUnit));
  // Names and colours run in the same order, so the skin at index 2 is "slot_2" with the third
  // colour. The skins list no frames of their own.
  const std::vector<std::string> names = GunSkinNames(colors.size());
  for (std::size_t slot = 0; slot < colors.size(); ++slot)
    drawn.skins.push_back({names[slot], {}, colors[slot]});
  return drawn;
}

void BuildModel(const GunFrames& drawn, Engine::GameObject& o) {
  auto* renderer = o.AddComponent<Engine::SpriteRenderer>();
  renderer->faceCamera = true;
  renderer->depthBias = GunModelDepthBias;
  auto* animator = o.AddComponent<Engine::SpriteAnimator>();
  animator->target = renderer;
  animator->frames = drawn.frames;
  animator->skins = drawn.skins;
  const int idle = static_cast<int>(std::size(kIdle));
  const int attack = static_cast<int>(std::size(kAttack));
  SpriteClip idleClip{AnimationNameDefine::TargetGunIdle, {}, kIdleRate, true};
  for (int i = 0; i < idle; ++i) idleClip.frames.push_back(i);
  SpriteClip attackClip{AnimationNameDefine::TargetGunActive, {}, kAttackRate, false};
  // Attack frames follow the four idle ones in the shared list, so this clip plays indices 4 to 7.
  // Adding an idle pose shifts them by itself.
  for (int i = 0; i < attack; ++i) attackClip.frames.push_back(idle + i);
  animator->clips = {std::move(idleClip), std::move(attackClip)};
  // A new gun wears the first slot's colour until another skin is set. Without colours there is no
  // front element to read.
  if (!drawn.skins.empty()) animator->SetSkin(drawn.skins.front().name);
}

}  // namespace

std::vector<std::string> GunSkinNames(std::size_t slotCount) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < slotCount; ++i) names.push_back("slot_" + std::to_string(i));
  return names;
}

void RegisterGunModelTemplates(const std::vector<Engine::Color>& slotColors) {
  for (const GunModel& model : kModels) {
    const std::string path = std::string("GunTarget/") + model.name;
    // A path that is already registered keeps its first closure, and with it the colours given
    // then; a later call with other colours leaves it as it is.
    if (Engine::Templates::Find(path)) continue;
    // Held by shared_ptr so that copies of the closure fill and read one cache.
    auto drawn = std::make_shared<GunFrames>();
    Engine::Templates::Register(path,
                                [drawn, look = model.look, slotColors](Engine::GameObject& o) {
                                  // Empty frames mean "not drawn yet": DrawFrames yields eight
                                  // frames even when there are no colours.
                                  if (drawn->frames.empty()) *drawn = DrawFrames(look, slotColors);
                                  BuildModel(*drawn, o);
                                });
  }
}

}  // namespace Quorvel::Tarvona
