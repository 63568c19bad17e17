/*
 * Plays the game through a simulated finger, so its moves take the same path as a real touch.
 * LateUpdate presses once when the game is ready and then, while playing, lists the live notes,
 * picks a target x and moves the pointer towards it. In Hit mode it aims at notes of the main
 * layer and keeps off the side notes; in its other active mode it steers into a side note. The
 * conversion from gun travel to pixels asks PlayerController for its own factor and mapping, so
 * the two must stay in step.
 */
#include "game/gameplay/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/MainGameState.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/PlayerTriger.h"

namespace Quorvel::Tarvona {

namespace {

constexpr Engine::PointerId kFinger = 1;
constexpr float kClearance = 0.1f;  // kept between the gun and a side note's edge
constexpr float kSettled = 0.02f;   // close enough: the finger rests

// Long notes are targets like ordinary ones.
int TargetLayer(int layer) {
  return layer == GameLayerConfig::Layer_Gun_Machine_Box ? GameLayerConfig::Layer_Main_Box : layer;
}

}  // namespace

// Gives false if one of the parts was not found. The gun's collider is taken from the object that
// carries PlayerTriger, as that is the one whose contacts count.
bool ScriptedPlayer::WireFromScene() {
  m_boxSpawner = Engine::FindObjectOfType<BoxSpawner>();
  m_boxSpawnerController = Engine::FindObjectOfType<BoxSpawnerController>();
  m_playerController = Engine::FindObjectOfType<PlayerController>();
  m_playerTriger = Engine::FindObjectOfType<PlayerTriger>();
  if (m_playerTriger) m_gunCollider = m_playerTriger->GetComponent<Engine::Collider>();
  return m_boxSpawner && m_boxSpawnerController && m_playerController && m_playerTriger &&
         m_gunCollider;
}

Engine::InputSystem* ScriptedPlayer::Input() const {
  return Engine::Runtime::Current().GetSystem<Engine::InputSystem>();
}

void ScriptedPlayer::LateUpdate() {
  Engine::InputSystem* input = Input();
  if (!input || !m_playerController || !m_gunCollider) return;
  const auto state = MainGameState::MainGamePlayState;
  if (!m_pressed) {
    if (state != MainGameState::GameState::ReadyStart) return;
    m_finger = {Engine::Screen::width * 0.5f, Engine::Screen::height * 0.3f};
    input->PointerDown(kFinger, m_finger);
    // The press gets a frame to itself: PlayerController first has to open a stroke at this point
    // before a move can count as travel.
    m_pressed = true;
    return;
  }
  if (state != MainGameState::GameState::Playing || PlayMode == Mode::Idle) return;

  GatherLiveNotes();
  const Engine::Transform& gunTransform = m_gunCollider->transform();
  const Engine::Vector3 gunCentre = gunTransform.TransformPoint(m_gunCollider->center());
  // Half extents come from size times world scale, so the boxes are compared along the world axes
  // and a rotation is not taken into account.
  const Engine::Vector3 gunHalf = 0.5f * m_gunCollider->size() * gunTransform.lossyScale();
  const Extent gun{gunCentre.x - gunHalf.x, gunCentre.x + gunHalf.x, gunCentre.z - gunHalf.z,
                   gunCentre.z + gunHalf.z};
  const float gunX = m_playerController->transform().position().x;
  const int layer =
      PlayMode == Mode::Hit ? GameLayerConfig::Layer_Main_Box : GameLayerConfig::Layer_Prop;
  const auto target = NextTargetX(layer, gun);
  if (!target) return;
  const float goal = PlayMode == Mode::Hit ? ClearOfSideNotes(gun, *target) : *target;
  const float gunTravel = goal - gunX;
  // Inside this margin the finger rests, which keeps it from trembling around the goal.
  if (std::fabs(gunTravel) < kSettled) return;

  // The gun moves by the finger's travel times the factor the controller will use for it.
  const float factor = m_playerController->NextSpeedFactor(-gunTravel);
  const float limit = FingerSpeed * Engine::Time::deltaTime;
  // To move the gun 0.6 at factor 6 the finger needs 0.1. At a finger speed of 3 and a frame of
  // 0.02 s the limit is 0.06, so the gun gets 0.36 now and the rest in later frames.
  const float fingerTravel = std::clamp(gunTravel / factor, -limit, limit);
  // Measures world units per pixel by mapping two points one pixel apart. Without a camera both
  // map to 0, and the test below avoids a division by zero.
  const float perPixel = m_playerController->FingerWorldX(m_finger + Engine::Vector2(1, 0)) -
                         m_playerController->FingerWorldX(m_finger);
  if (perPixel == 0) return;
  m_finger.x += fingerTravel / perPixel;
  input->PointerMove(kFinger, m_finger);
}

void ScriptedPlayer::GatherLiveNotes() {
  m_live.clear();
  const BoxSpawner* spawner = m_boxSpawner.Get();
  if (!spawner) return;
  // Notes ride the road: one matrix of the road places them all.
  const Engine::GameObject* road = spawner->ParentRoad.Get();
  const Engine::Matrix4 roadToWorld =
      road ? road->transform().localToWorldMatrix() : Engine::Matrix4(1);
  for (const auto& ref : spawner->m_listBoxSpawned) {
    const Box* box = ref.Get();
    if (!box || !box->gameObject().activeInHierarchy()) continue;
    const int layer = TargetLayer(box->gameObject().layer());
    // Gates and notes already hit, which HitNote moves to another layer, drop out here.
    if (layer != GameLayerConfig::Layer_Main_Box && layer != GameLayerConfig::Layer_Prop) continue;
    const Engine::Collider* collider = box->m_noteCollider.Get();
    if (!collider || !collider->enabled()) continue;
    const Engine::Transform& t = box->transform();
    // The shortcut adds the collider's centre to the local position, which is exact only for an
    // unrotated note of scale 1 or a collider centred on its note. Notes with another parent go
    // through their own transform.
    const bool onRoad = road && t.parent() == &road->transform();
    const Engine::Vector3 centre =
        onRoad ? Engine::Vector3(roadToWorld *
                                 Engine::Vector4(t.localPosition() + collider->center(), 1))
               : t.TransformPoint(collider->center());
    const Engine::Vector3 half = 0.5f * collider->size() * t.lossyScale();
    m_live.push_back(
        {layer, {centre.x - half.x, centre.x + half.x, centre.z - half.z, centre.z + half.z}});
  }
}

// Notes wholly behind the gun are passed over, and of the others the one with the smallest near
// edge wins: near edges of 5 and 3 pick the 3. On a tie the first in the list stays. With none
// left the result is empty and the finger stays put.
std::optional<float> ScriptedPlayer::NextTargetX(int layer, const Extent& gun) const {
  std::optional<float> x;
  float nearest = std::numeric_limits<float>::max();
  for (const LiveNote& note : m_live) {
    if (note.layer != layer || note.extent.maxZ <= gun.minZ || note.extent.minZ >= nearest)
      continue;
    nearest = note.extent.minZ;
    x = note.extent.CentreX();
  }
  return x;
}

// Limits the goal so that the gun does not slide into a side note that is beside it or about to
// be.
float ScriptedPlayer::ClearOfSideNotes(const Extent& gun, float goal) const {
  const BoxSpawnerController* controller = m_boxSpawnerController.Get();
  if (!controller) return goal;
  const float gunX = gun.CentreX();
  // How far the road runs before the move is made and the next contact test after it.
  const float reach =
      2 * controller->m_RoadSpeed * BoxSpawnerController::GamePlaySpeed * Engine::Time::deltaTime;
  for (const LiveNote& side : m_live) {
    const Extent& e = side.extent;
    if (side.layer != GameLayerConfig::Layer_Prop || e.minZ - reach >= gun.maxZ ||
        e.maxZ <= gun.minZ) {
      continue;
    }
    // The gun stays on the side of the note where it is now. With the gun at 0, the note at 1 and
    // both half widths 0.5, the distance to keep is 1.1, so the goal may be at most -0.1.
    const float keepOff = gun.HalfWidth() + e.HalfWidth() + kClearance;
    goal = gunX < e.CentreX() ? std::min(goal, e.CentreX() - keepOff)
                              : std::max(goal, e.CentreX() + keepOff);
  }
  return goal;
}

}  // namespace Quorvel::Tarvona
