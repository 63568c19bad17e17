/*
 * Drives notes through their life on the road: taken from the pool, configured, moved or flown in,
 * disarmed, re-armed and returned. Spawn repeats the spawner's setup in a fixed order, and Step
 * advances the runtime by frames of a sixtieth of a second, so the expected positions follow from
 * speed times frames. Game state, play speed and the remote flag lie outside the fixture and
 * affect every note, so SetUp puts them back before each test. Positions are local to the road,
 * whose edges for moving notes are -2.5 and 2.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/MainGameState.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/ColorBoundary.h"
#include "game/gameplay/PlainNoteTemplates.h"
#include "game/profile/GameManager.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;
using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

using Note = TypeOfData::NoteDataModel;

class NoteActor : public ::testing::Test {
 protected:
  void SetUp() override {
    MainGameState::MainGamePlayState = MainGameState::GameState::None;
    BoxSpawnerController::GamePlaySpeed = 1;
    GameManager::Instance()->RemoteConfigData().IsUseLowVersion = false;
    road = GameObject::Create("Road");
    pool = GameObject::Create("Pool")->AddComponent<Engine::ObjectPool>();
    RegisterPlainNoteTemplates(*pool);
  }

  // A note from the pool on the road at the given local position, configured as the spawner
  // configures one.
  Box* Spawn(const Vector3& at, Note event = {}, bool appear = false, const char* item = "Cube") {
    GameObject* o = pool->Spawn(item, at, Engine::Math::Identity());
    o->transform().SetParent(&road->transform());
    // Set again after parenting, so that the position counts from the road and not from wherever
    // the pool placed the object.
    o->transform().SetLocalPosition(at);
    o->SetLayer(GameLayerConfig::Layer_Main_Box);
    Box* box = o->GetComponent<Box>();
    box->m_objectPool = pool;
    box->IsBoxCanAppear = appear;
    box->ResetBoxParamerterToOrigin();
    box->NoteData = event;
    // SetImage works from NoteData and IsBoxCanAppear, so both are filled in before it: the first
    // gives the collider its length, the second decides whether the note starts hidden.
    // SetOriginLayer follows once the layer has been given, since ActiveNote later returns the
    // note to its first layer.
    box->SetImage(RoadSpeed);
    box->SetOriginLayer();
    return box;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Step(FrameTime);
  }
  static bool Shown(const Box* box) {
    return box->m_boxMeshRenderer->enabled() && box->DynamicObject->activeSelf();
  }

  // 25.2 units a second.
  static constexpr float RoadSpeed = 210 * 0.12f;
  Engine::Runtime runtime;
  GameObject* road = nullptr;
  Engine::ObjectPool* pool = nullptr;
};

Note LongNote(float start, float end) {
  Note n;
  n.NoteID = SoundType::SOUND_GUN_Machine;
  n.StartTime = start;
  n.EndTime = end;
  return n;
}

TEST_F(NoteActor, ALongNoteStretchesItsColliderOverTheRoadItLastsFor) {
  Box* box = Spawn({0, 0, 50}, LongNote(3, 3.5f));
  const auto* collider = box->m_noteCollider.Get();
  // Half a second at 25.2 units a second adds 12.6 to the base length 1, giving 13.6. The centre
  // moves by half of the addition, 6.3, so the near end stays at -0.5 and only the far end grows.
  EXPECT_FLOAT_EQ(collider->size().z, 1 + 0.5f * RoadSpeed);
  EXPECT_FLOAT_EQ(collider->center().z, 0.25f * RoadSpeed);
  EXPECT_EQ(box->gameObject().layer(), GameLayerConfig::Layer_Gun_Machine_Box);
  EXPECT_FLOAT_EQ(box->m_particleLight->main.startLifetime.max, 0.5f * 1.3f);
  // A negative speed re-arms the note without working out its length again.
  box->SetImage(-1);
  EXPECT_FLOAT_EQ(collider->size().z, 1 + 0.5f * RoadSpeed) << "re-arming keeps the stretch";

  Box* reversed = Spawn({0, 0, 60}, LongNote(3, 2));
  EXPECT_FLOAT_EQ(reversed->m_noteCollider->size().z, 1) << "an end before the start lasts no time";
  EXPECT_GE(reversed->m_particleLight->main.startLifetime.min, 0);
}

TEST_F(NoteActor, AMovingNoteSweepsTheRoadAndArrivesAtThePreviousNotesX) {
  Note moving;
  moving.NoteType = TypeOfData::NoteTypes::DynamicNote;
  Box* box = Spawn({VessiqConfig::LeftPosLimit, 0, 50}, moving);
  // With 2 s left the note covers 12.5 units at 6.25 a second. It sets off to the left, turns at
  // once at -2.5, crosses 5 units right and 5 back, then goes 2.5 right and ends at x = 0, where
  // the previous note is.
  box->BoxMovement(0, 2, 0);
  MainGameState::MainGamePlayState = MainGameState::GameState::Playing;
  Step();
  const float first = box->transform().localPosition().x;
  EXPECT_NEAR(first, -2.5f - 6.25f * FrameTime, 1e-5f) << "it first steps just past the edge";
  Step();
  EXPECT_GT(box->transform().localPosition().x, first) << "then turns";
  float rightmost = first;
  for (int i = 2; i < 120; ++i) {
    Step();
    rightmost = std::max(rightmost, box->transform().localPosition().x);
  }
  EXPECT_GT(rightmost, 2.4f);
  // Off by the frames it spends past an edge before each of its three turns.
  EXPECT_NEAR(box->transform().localPosition().x, 0, 4 * 6.25f * FrameTime);
}

TEST_F(NoteActor, AMovingNoteWithNoTimeLeftStandsStill) {
  Note moving;
  moving.NoteType = TypeOfData::NoteTypes::DynamicNote;
  MainGameState::MainGamePlayState = MainGameState::GameState::Playing;
  // The speed is a length divided by the time left, so zero or negative time gives no usable
  // speed; in the third case the game itself runs at speed 0. That value stays behind in the
  // static until SetUp restores 1.
  const struct { float timeLeft, delay, speed; } cases[] = {{0, 0, 1}, {-1, 0.5f, 1}, {2, 0, 0}};
  for (const auto& c : cases) {
    BoxSpawnerController::GamePlaySpeed = c.speed;
    Box* box = Spawn({-2.5f, 0, 50}, moving);
    box->BoxMovement(0, c.timeLeft, c.delay);
    Step(3);
    EXPECT_EQ(box->transform().localPosition().x, -2.5f) << c.timeLeft << " s left";
  }
}

TEST_F(NoteActor, SteppingBackASecondFoldsAtTheEdges) {
  Note moving;
  moving.NoteType = TypeOfData::NoteTypes::DynamicNote;
  // With the previous note at x = 0 the sweep is 12.5 units long.
  const struct {
    float x, timeLeft, expected;
  } cases[] = {
      {0, 12.5f, 1},   // -1 a second: stays inside
      {-2, 2, 0.75f},  // -6.25 a second: 4.25 folds back from the right edge
      {1, 2, -2.25f},  // 7.25 folds to -2.25
  };
  for (const auto& c : cases) {
    Box* box = Spawn({c.x, 0, 50}, moving);
    box->BoxMovement(0, c.timeLeft, 0);
    // The note is heading left, so a second back lies to the right. Past 2.5 the position x
    // becomes 5 - x: from -2 it reaches 4.25, which folds to 0.75.
    box->ResetPositionMoveNote();
    EXPECT_NEAR(box->transform().localPosition().x, c.expected, 1e-5f) << "from " << c.x;
  }

  Box* turned = Spawn({-2, 0, 50}, moving);
  turned->BoxMovement(0, 2, 0);
  turned->ResetPositionMoveNote();
  turned->ResetPositionMoveNote();  // it turned at the edge: a second back now lies to the left
  // The first call left it at 0.75. Going back 6.25 to the left gives -5.5, which folds at -2.5 to
  // 0.5.
  EXPECT_NEAR(turned->transform().localPosition().x, 0.5f, 1e-5f);

  Box* fast = Spawn({2, 0, 50}, moving);
  fast->BoxMovement(0, 0.5f, 0);  // 25 units a second: the step crosses the road many times
  // The step leads to x = 27, and one fold would give -22, still off the road; folding has to
  // repeat until the note is between the edges.
  fast->ResetPositionMoveNote();
  EXPECT_GE(fast->transform().localPosition().x, -2.5f);
  EXPECT_LE(fast->transform().localPosition().x, 2.5f);
}

TEST_F(NoteActor, ANoteFliesInOnceItComesCloseAndPlaysItsAppearEffect) {
  Box* far = Spawn({0, 0, 200}, {}, true);
  Box* near = Spawn({1, 0.5f, 100}, {}, true);
  EXPECT_FALSE(Shown(near)) << "a note that will fly in is hidden until it comes close";
  Step();
  EXPECT_FALSE(Shown(far));
  ASSERT_TRUE(Shown(near));
  EXPECT_NEAR(near->transform().localPosition().z, 180, 200 * FrameTime + 1e-3f)
      << "it starts its fly-in 80 units behind its place";
  ASSERT_EQ(pool->CountSpawned(VessiqConfig::BoxAppear), 1);
  const Engine::Transform* effect = near->transform().Find(VessiqConfig::BoxAppear);
  ASSERT_NE(effect, nullptr) << "the appear effect rides on the note";
  EXPECT_EQ(effect->localPosition(), Vector3(0, 0, 1));

  Step(12);  // 0.2 s: half way
  EXPECT_NEAR(near->transform().localPosition().z, 140, 4);
  // The 80 units take 0.4 s at 200 units a second, and 27 frames, or 0.45 s, have now passed. The
  // comparison is exact because the note has to end on its place itself, not within a frame's
  // travel of it.
  Step(14);
  EXPECT_EQ(near->transform().localPosition(), Vector3(1, 0.5f, 100)) << "settled where it belongs";
  Step(12);
  EXPECT_EQ(pool->CountSpawned(VessiqConfig::BoxAppear), 0) << "the effect went back to the pool";
}

TEST_F(NoteActor, PartsThatAreAbsentAreSkipped) {
  GameObject* o = GameObject::Create("Bare", &road->transform());
  GameObject* head = GameObject::Create("Head", &o->transform());
  auto* collider = o->AddComponent<Engine::Collider>();
  auto* box = o->AddComponent<Box>();
  box->DynamicObject = head;
  box->m_noteCollider = collider;
  box->IsBoxCanAppear = true;
  box->IndexNote = 3;
  box->SetImage(RoadSpeed);
  EXPECT_FALSE(head->activeSelf());
  box->EnableDisplay();
  EXPECT_TRUE(head->activeSelf());
  // The index matches the IndexNote set above; another number would leave the collider on.
  box->DisableCollider(3);
  EXPECT_FALSE(collider->enabled());
  box->ActiveNote();
  EXPECT_TRUE(collider->enabled());
  box->EnableNoteTrail();
  box->ShowSwitchColorEffect();
  box->UnAtiveNote();
  EXPECT_FALSE(o->activeSelf()) << "without a pool it is only deactivated";
}

TEST_F(NoteActor, TheBroadcastDisarmsOnlyTheNotesOfItsEvent) {
  Box* note = Spawn({0, 0, 50});
  Box* side = Spawn({2.5f, 0, 50});
  Box* other = Spawn({0, 0, 70});
  note->IndexNote = side->IndexNote = 4;
  other->IndexNote = 5;
  // No note has index 99, so this broadcast changes nothing. A main note and its side note share
  // one index and are disarmed together.
  Box::DisableNoteCollider(99);
  for (Box* b : {note, side, other}) EXPECT_TRUE(b->m_noteCollider->enabled());
  Box::DisableNoteCollider(4);
  EXPECT_FALSE(note->m_noteCollider->enabled());
  EXPECT_FALSE(side->m_noteCollider->enabled());
  EXPECT_TRUE(other->m_noteCollider->enabled());
  const std::size_t listening = Box::DisableNoteCollider.Count();
  other->UnAtiveNote();
  EXPECT_EQ(Box::DisableNoteCollider.Count(), listening - 1) << "a pooled note stops listening";
}

TEST_F(NoteActor, AHitNoteIsReArmedInItsFirstLayerAndShown) {
  Box* box = Spawn({0, 0, 50});
  // A layer other than the one Spawn recorded, so that ActiveNote has something to restore.
  box->gameObject().SetLayer(GameLayerConfig::Layer_Main_Player);
  box->DisableDisplay();
  box->DisableCollider(box->IndexNote);
  box->ActiveNote();
  EXPECT_EQ(box->gameObject().layer(), GameLayerConfig::Layer_Main_Box);
  EXPECT_TRUE(box->m_noteCollider->enabled());
  EXPECT_TRUE(Shown(box));
}

TEST_F(NoteActor, TheLowEndVersionStaysOnForEveryPooledNote) {
  GameManager::Instance()->RemoteConfigData().IsUseLowVersion = true;
  Box* box = Spawn({0, 0, 100}, {}, true);
  EXPECT_TRUE(Shown(box)) << "no fly-in in the low-end version";
  box->UnAtiveNote();
  GameManager::Instance()->RemoteConfigData().IsUseLowVersion = false;
  Box* again = Spawn({0, 0, 100}, {}, true);
  // The same note has to come back for this to show anything: it keeps the low-end setting it
  // first met, although the flag is off by now, while a newly made note would take the current
  // flag and hide.
  ASSERT_EQ(again, box) << "the pool hands the same note out again";
  EXPECT_TRUE(Shown(again));
  Step();
  EXPECT_FLOAT_EQ(again->transform().localPosition().z, 100);
}

TEST_F(NoteActor, AGateIsPaintedInItsSlotAndNeverFliesIn) {
  Box* gate = Spawn({0, 0.5f, 100}, {}, false, "Color_Boundary");
  auto* boundary = gate->m_colorBoundary.Get();
  ASSERT_NE(boundary, nullptr);
  boundary->SwitchColor(2);
  EXPECT_EQ(boundary->m_spriteSwitchColor->sprite, boundary->Sprites[2]);
  boundary->SwitchColor(7);
  EXPECT_EQ(boundary->m_spriteSwitchColor->sprite, boundary->Sprites[2])
      << "an unknown slot changes nothing";
  Step(5);
  // At this distance a plain note allowed to appear would already be flying in from further back.
  EXPECT_FLOAT_EQ(gate->transform().localPosition().z, 100);
}

}  // namespace
