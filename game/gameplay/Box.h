#pragma once
// A note riding the road: an ordinary, long, side or colour-change note, taken from the object
// pool and configured by the spawner. It shows itself in its colour, hides until it comes close
// and then flies in (a tween of its local z), slides sideways when it is a moving note, stretches
// the collider of a long note over the road that passes the player while it lasts, and disarms
// itself when the shared broadcast names its chart event.
//
// Every part of the look (renderers, particles, the moving head) and the collider may be absent:
// the operations skip what is missing, so a note works headless and without a renderer.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Gradient.h"
#include "engine/tween/Tween.h"
#include "game/chart/TypeOfData.h"

namespace Quorvel::Engine {
class Collider;
class GameObject;
class MeshRenderer;
class ObjectPool;
class ParticleSystem;
class SpriteRenderer;
struct Material;
class Sprite;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class ColorBoundary;

class Box : public Engine::Component {
 public:
  using OnDisableNoteCollider = Engine::Delegate<int>;
  // Invoked with a chart event index when a note is hit: every active note of that event
  // disables its collider, so the side note beside a hit note can no longer be touched.
  static inline OnDisableNoteCollider DisableNoteCollider;

  // Parts of the note object, set by its template. Lists are indexed by note colour.
  std::vector<std::shared_ptr<Engine::Material>> m_arrayBoxMats;
  std::vector<std::shared_ptr<Engine::Sprite>> m_arraysBox;
  Engine::Ref<Engine::MeshRenderer> m_boxMeshRenderer;
  Engine::Ref<Engine::SpriteRenderer> m_boxSpriteRender;
  Engine::Ref<Engine::GameObject> DynamicObject;  // the head; keys ride under it
  std::vector<Engine::Gradient> m_arrayColorForTrail;
  Engine::Ref<Engine::ParticleSystem> m_particleTrailEffect;  // its object is the trail
  Engine::Ref<Engine::ParticleSystem> m_particleLight;
  Engine::Ref<Engine::Collider> m_noteCollider;
  Engine::Ref<ColorBoundary> m_colorBoundary;
  // The pool the note goes back to and takes its appear effect from; set by whoever spawns it.
  Engine::Ref<Engine::ObjectPool> m_objectPool;

  float ParticleLightTimeRatio = 1.3f;
  float m_limitShowBox = 110;     // world z under which a hidden note shows itself
  float m_distanceMovement = 80;  // how far behind its place the fly-in starts
  float m_speedAppear = 200;      // fly-in speed, units per second

  // Set by the spawner.
  TypeOfData::NoteDataModel NoteData;
  int IndexNote = 0;  // chart event index, shared by a note and its side notes
  int ThisNoteColorType = 0;
  bool IsBoxCanAppear = false;
  bool HasKey = false;

  // Initial visibility, and for a long note the collider stretch (roadSpeed > 0 only; -1 when
  // re-arming keeps the stretch), layer, trail colour and particle lifetimes.
  void SetImage(float roadSpeed);
  void SetOriginLayer();
  // Clears what the previous use of the pooled object left.
  void ResetBoxParamerterToOrigin();
  void EnableNoteCollider();
  void DisableCollider(int index);  // only when index is this note's chart event
  // Re-arms a note after a continue: collider on, first layer back, shown by SetImage's rules.
  void ActiveNote();
  // Collider off and back to the pool (or just inactive when it has no pool).
  void UnAtiveNote();
  // Sideways velocity of a moving note that should reach the player at xOfLastBox after
  // sweeping the road, with timeCount + delay seconds of game time left. With no time left it
  // does not move.
  void BoxMovement(float xOfLastBox, float timeCount, float delay);
  // Steps a moving note back by one second of game time, after the road was rewound.
  void ResetPositionMoveNote();
  void SetDynamicPositionNoteTrail(const Engine::Vector3& target);
  void EnableDisplay();  // show with the fly-in and the appear effect, once
  void BoxDisplay();     // show at once
  void DisableDisplay();
  void EnableNoteTrail();
  void DisableNoteTrail();
  void ShowSwitchColorEffect();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool IsLongNote() const { return NoteData.NoteID == SoundType::SOUND_GUN_Machine; }
  bool FlyInPending() const { return m_localPositionBox.z > m_localPosOrigin.z; }
  void MoveSideways();
  void StartFlyIn();
  void SettleFlyIn();
  void SpawnAppearEffect();
  void SetTrailActive(bool active);

  bool m_IsLowVerSion = false;
  bool m_isAppear = false;      // display switched on
  bool m_setPosExacly = false;  // fly-in finished
  Engine::Vector3 m_localPositionBox{0};
  Engine::Vector3 m_localPosOrigin{0};
  int m_lastLayer = 0;
  Engine::Vector3 m_originCenterCollider{0};
  Engine::Vector3 m_originSizeCollider{1};
  float m_stepMoveBox = 0;  // units per second, negative is leftwards
  Engine::Vector3 m_boxAppearPosition{0};
  Engine::Tween m_flyIn;
};

}  // namespace Quorvel::Tarvona
