/*
 * Drives a pooled note with two flags, m_isAppear and m_setPosExacly. SetImage shows the note at
 * once or hides it; for a hidden one Update watches world z and calls EnableDisplay, which sets
 * the note back and tweens it home until SettleFlyIn marks it done. Sideways motion runs beside
 * this: BoxMovement picks the velocity, MoveSideways applies it and ResetPositionMoveNote undoes a
 * stretch of it. The collider shape saved in Awake is the base for later stretches and resets, so
 * Awake has to come first.
 */
#include "game/gameplay/Box.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/MainGameState.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/ColorBoundary.h"
#include "game/gameplay/DespawnAfterSeconds.h"
#include "game/gameplay/ListAt.h"
#include "game/profile/GameManager.h"

namespace Quorvel::Tarvona {

using Engine::Vector3;

namespace {

// Folds an x that a step back carried past the road's edges back inside, as the sweep turns
// there; a step longer than the road folds more than once. Also answers whether the sweep's
// direction ends up reversed.
std::pair<float, bool> FoldIntoRoad(float x) {
  const double left = VessiqConfig::LeftPosLimit;
  const double right = VessiqConfig::RightPosLimit;
  if (x >= left && x <= right) return {x, false};
  const double width = right - left;
  // Counts whole road widths from the left edge, negative on the left side. With limits -2 and 2,
  // x = 3 gives widths 1 and into 1, an odd count, so it is mirrored to 1; x = 7 gives widths 2
  // and into 1, so it lands on -1 with its direction kept.
  const double widths = std::floor((x - left) / width);
  const double into = std::clamp(x - left - widths * width, 0.0, width);
  // fmod keeps the sign of its first argument, so without abs an odd negative count would give -1
  // and miss the test.
  const bool turned = std::fmod(std::abs(widths), 2.0) == 1.0;
  return {static_cast<float>(turned ? right - into : left + into), turned};
}

}  // namespace

void Box::Awake() {
  if (auto* collider = m_noteCollider.Get()) {
    m_originCenterCollider = collider->center();
    m_originSizeCollider = collider->size();
  }
}

// A pooled note is enabled again for each use, so the display state starts over here. Equal zero
// positions make FlyInPending false until BoxDisplay sets a new start.
void Box::OnEnable() {
  if (GameManager::Instance()->RemoteConfigData().IsUseLowVersion) m_IsLowVerSion = true;
  m_isAppear = false;
  m_setPosExacly = false;
  m_localPositionBox = Vector3(0);
  m_localPosOrigin = Vector3(0);
  DisableNoteCollider.Add(this, &Box::DisableCollider);
}

// Ending the tween here keeps SettleFlyIn from moving a note that is already back in the pool, and
// leaving the broadcast matches the Add in OnEnable.
void Box::OnDisable() {
  m_flyIn.Kill();
  DisableNoteCollider.Remove(this, &Box::DisableCollider);
}

void Box::Update() {
  if (NoteData.NoteType == TypeOfData::NoteTypes::DynamicNote && MainGameState::IsPlaying()) {
    MoveSideways();
  }
  // Passes only a note that may fly in and has neither been shown nor settled, so the world z test
  // stops mattering after the first showing.
  if (!IsBoxCanAppear || m_IsLowVerSion || m_isAppear || m_setPosExacly) return;
  if (transform().position().z < m_limitShowBox) EnableDisplay();
}

// The fly-in moves only z, so a moving note keeps sliding sideways meanwhile and settles at the
// x it has reached.
void Box::StartFlyIn() {
  m_flyIn.Kill();
  // With the default 80 units at 200 units per second the flight lasts 0.4 seconds; a speed of 0
  // or less gives a duration of 0 instead of a division by zero.
  const float duration = m_speedAppear > 0 ? m_distanceMovement / m_speedAppear : 0;
  m_flyIn = Engine::Tweens::MoveAxis(transform(), Engine::Tweens::Axis::Z, m_localPosOrigin.z,
                                     duration, Engine::Space::Self)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this] { SettleFlyIn(); });
}

void Box::SettleFlyIn() {
  // The saved origin still holds the x from the start of the flight; taking over the current x
  // first keeps a sliding note from jumping back sideways.
  m_localPosOrigin.x = transform().localPosition().x;
  transform().SetLocalPosition(m_localPosOrigin);
  // Levels the two z values so FlyInPending turns false; together with m_setPosExacly this makes a
  // later SetImage show the note at once.
  m_localPositionBox.z = m_localPosOrigin.z;
  m_setPosExacly = true;
}

void Box::EnableDisplay() {
  if (m_isAppear) return;
  m_isAppear = true;
  // BoxDisplay moves the note to its fly-in start, so the effect spawned next reads the shifted
  // position.
  BoxDisplay();
  SpawnAppearEffect();
  if (IsLongNote()) EnableNoteTrail();
}

void Box::SpawnAppearEffect() {
  auto* pool = m_objectPool.Get();
  if (!pool) return;
  const Vector3 position = transform().position();
  m_boxAppearPosition = Vector3(position.x, position.y, 150);
  Engine::GameObject* effect =
      pool->Spawn(VessiqConfig::BoxAppear, m_boxAppearPosition, Engine::Math::Identity());
  if (!effect) return;
  // The effect's timer gets the same pool the effect came from, so it can be returned there.
  if (auto* timer = effect->GetComponent<DespawnAfterSeconds>()) timer->m_objectPool = pool;
  effect->transform().SetParent(&transform());
  // Replaces the spawn position, z 150 included, with one relative to the note, so the effect
  // travels with it.
  effect->transform().SetLocalPosition(Vector3(0, 0, 1));
  effect->transform().SetEulerAngles(Vector3(-60, 0, 0));
}

void Box::BoxDisplay() {
  if (auto* head = DynamicObject.Get()) head->SetActive(true);
  if (auto* mesh = m_boxMeshRenderer.Get()) {
    mesh->SetEnabled(true);
    // When the list yields nothing for this colour, the renderer keeps the material it has.
    if (const auto* material = ListAt(m_arrayBoxMats, ThisNoteColorType))
      mesh->material = *material;
  }
  if (auto* sprite = m_boxSpriteRender.Get()) {
    sprite->SetEnabled(true);
    if (const auto* picture = ListAt(m_arraysBox, ThisNoteColorType)) sprite->sprite = *picture;
  }
  // Skipped once the note has settled, or a second showing would push it back again. A note at
  // local z 100 is put at 180 and flies back to 100.
  if (IsBoxCanAppear && !m_IsLowVerSion && !m_setPosExacly) {
    m_localPosOrigin = transform().localPosition();
    m_localPositionBox = m_localPosOrigin + Vector3(0, 0, m_distanceMovement);
    transform().SetLocalPosition(m_localPositionBox);
    StartFlyIn();
  }
}

void Box::DisableDisplay() {
  if (auto* mesh = m_boxMeshRenderer.Get()) mesh->SetEnabled(false);
  if (auto* sprite = m_boxSpriteRender.Get()) sprite->SetEnabled(false);
}

void Box::SetImage(float roadSpeed) {
  if (!IsBoxCanAppear || m_IsLowVerSion || (m_setPosExacly && !FlyInPending())) {
    BoxDisplay();
  } else {
    DisableDisplay();
    if (auto* head = DynamicObject.Get()) head->SetActive(false);
    // Lets Update show the note again when it comes under the limit.
    m_isAppear = false;
    m_flyIn.Kill();
  }
  if (!IsLongNote()) return;
  // A long note that ends before it starts lasts no time rather than a negative one.
  const float duration = std::max(NoteData.EndTime - NoteData.StartTime, 0.0f);
  if (auto* collider = m_noteCollider.Get(); collider && roadSpeed > 0) {
    Vector3 center = m_originCenterCollider;
    Vector3 size = m_originSizeCollider;
    // Starts from the saved shape, so repeated calls don't add up. A note of 2 seconds at road
    // speed 10 grows by 20 in z while its centre moves by 10, which leaves the near face in place
    // and extends only the far end.
    size.z += duration * roadSpeed;
    center.z += duration * roadSpeed * 0.5f;
    collider->SetCenter(center);
    collider->SetSize(size);
  }
  gameObject().SetLayer(GameLayerConfig::Layer_Gun_Machine_Box);
  if (auto* trail = m_particleTrailEffect.Get()) {
    if (const auto* gradient = ListAt(m_arrayColorForTrail, ThisNoteColorType)) {
      trail->colorOverLifetime.enabled = true;
      trail->colorOverLifetime.color = *gradient;
    }
  }
  for (const auto& particles : {m_particleLight, m_particleTrailEffect}) {
    // At the default ratio of 1.3 a note of 2 seconds gets particles that live 2.6 seconds.
    if (auto* p = particles.Get()) p->main.startLifetime = duration * ParticleLightTimeRatio;
  }
  // A note that still has to fly in keeps its trail off here; EnableDisplay switches it on.
  SetTrailActive(!IsBoxCanAppear || m_IsLowVerSion);
}

// Records whatever layer the object has at this moment, the one ActiveNote puts back.
void Box::SetOriginLayer() { m_lastLayer = gameObject().layer(); }

// Leaves the display flags alone, since OnEnable resets those. The head goes back to the note's
// origin because SetDynamicPositionNoteTrail may have moved it.
void Box::ResetBoxParamerterToOrigin() {
  DisableNoteTrail();
  if (auto* collider = m_noteCollider.Get()) {
    collider->SetEnabled(true);
    collider->SetCenter(m_originCenterCollider);
    collider->SetSize(m_originSizeCollider);
  }
  if (auto* head = DynamicObject.Get()) head->transform().SetLocalPosition(Vector3(0));
  NoteData = {};
  HasKey = false;
  m_stepMoveBox = 0;
}

void Box::EnableNoteCollider() {
  if (auto* collider = m_noteCollider.Get()) collider->SetEnabled(true);
}

void Box::DisableCollider(int index) {
  if (index != IndexNote) return;
  if (auto* collider = m_noteCollider.Get()) collider->SetEnabled(false);
}

void Box::ActiveNote() {
  if (auto* collider = m_noteCollider.Get()) {
    collider->SetEnabled(true);
    gameObject().SetLayer(m_lastLayer);
  }
  // Has to follow the layer restore: for a long note SetImage sets the machine-gun layer again,
  // which the restore would otherwise overwrite.
  SetImage(-1);
  EnableNoteCollider();
}

void Box::UnAtiveNote() {
  if (auto* collider = m_noteCollider.Get()) collider->SetEnabled(false);
  if (auto* pool = m_objectPool.Get()) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

void Box::BoxMovement(float xOfLastBox, float timeCount, float delay) {
  const float left = VessiqConfig::LeftPosLimit;
  const float right = VessiqConfig::RightPosLimit;
  const float sweeps = static_cast<float>(VessiqConfig::DynamicBoxMoveSpeed);
  const float realTimeLeft = (timeCount + delay) / BoxSpawnerController::GamePlaySpeed;
  // The negated comparison also catches NaN, and isfinite catches the infinity a game speed of 0
  // produces.
  if (!(realTimeLeft > 0) || !std::isfinite(realTimeLeft)) {
    m_stepMoveBox = 0;
    return;
  }
  // The path is the stretch from the left edge to xOfLastBox plus 2 * sweeps road widths. With
  // limits -2 and 2, one sweep, x = 1 and 4 seconds of game time at speed 2, that is 3 + 8 = 11
  // units in 2 real seconds: -5.5, starting leftwards.
  m_stepMoveBox = -((xOfLastBox - left + 2 * sweeps * (right - left)) / realTimeLeft);
}

void Box::MoveSideways() {
  Vector3 local = transform().localPosition();
  // Turns only a note that is outside and still heading outwards; testing position alone would
  // flip it again each frame until it was back inside.
  if ((local.x > VessiqConfig::RightPosLimit && m_stepMoveBox > 0) ||
      (local.x < VessiqConfig::LeftPosLimit && m_stepMoveBox < 0)) {
    m_stepMoveBox = -m_stepMoveBox;
  }
  local.x += m_stepMoveBox * Engine::Time::deltaTime;
  transform().SetLocalPosition(local);
}

void Box::ResetPositionMoveNote() {
  const float speed = BoxSpawnerController::GamePlaySpeed;
  if (!(speed > 0)) return;  // halted: no second of game time to step back over
  Vector3 local = transform().localPosition();
  // The velocity is per real second, and one second of game time takes 1 / speed of those. With
  // limits -2 and 2, x = 1, velocity -3 and speed 1.5, the step back reaches 3, folds to 1 and
  // turns the velocity to 3.
  const float x = local.x - m_stepMoveBox / speed;
  if (!std::isfinite(x)) return;
  const auto [folded, turned] = FoldIntoRoad(x);
  local.x = folded;
  if (turned) m_stepMoveBox = -m_stepMoveBox;
  transform().SetLocalPosition(local);
}

void Box::SetDynamicPositionNoteTrail(const Vector3& target) {
  if (auto* head = DynamicObject.Get()) head->transform().SetPosition(target);
}

void Box::SetTrailActive(bool active) {
  if (auto* trail = m_particleTrailEffect.Get()) trail->gameObject().SetActive(active);
}

void Box::EnableNoteTrail() { SetTrailActive(true); }

void Box::DisableNoteTrail() { SetTrailActive(false); }

void Box::ShowSwitchColorEffect() {
  if (auto* boundary = m_colorBoundary.Get()) boundary->ActiveSwitchColorEffect();
}

}  // namespace Quorvel::Tarvona
