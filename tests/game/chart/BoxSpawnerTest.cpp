/*
 * Checks where the spawner puts notes and which colour, layer and collider state they get. A test
 * describes a short chart with UseEvents, spawns single events by index with Create, and collects
 * the resulting boxes with Created. Each placement can depend on the one before through the static
 * G::m_xOfLastBox, so the order of Create calls matters, and some tests set that value by hand.
 * Random choices are covered by repeating a case many times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameLayerConfig.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/GunBarrelController.h"
#include "tests/game/chart/MainGameFixture.h"

using namespace Quorvel;
using namespace Quorvel::Tarvona;

namespace {

using NoteTypes = TypeOfData::NoteTypes;
using StartEndRange = TypeOfData::StartEndRange;
using PropTypes = TypeOfData::PropTypes;
using G = GenerateAndSortNoteType;

class Spawner : public MainGame {
 protected:
  void SetUp() override { Load(QuietChart()); }

  // The boxes created since the call before, in creation order.
  std::vector<Box*> Created() {
    std::vector<Box*> boxes;
    // Boxes are found as children of the road. The mark counts all children, with or without a
    // Box, and relies on new ones being added at the end of the list.
    const auto& children = controller->ParentRoad->children();
    for (std::size_t i = m_seen; i < children.size(); ++i) {
      if (auto* box = children[i]->GetComponent<Box>()) boxes.push_back(box);
    }
    m_seen = children.size();
    return boxes;
  }
  // Moves the mark past what exists already, so the next Created returns only boxes made after
  // this call.
  void SkipCreated() { Created(); }

  static float X(const Box* box) { return box->transform().position().x; }

 private:
  std::size_t m_seen = 0;
};

TEST_F(Spawner, FreeNotesFollowTheDistanceToThePreviousNote) {
  SkipCreated();
  const struct {
    float gap;  // 10.5 and 21 road units at v = 210
    bool close;
  } cases[] = {{0.05f, true}, {0.1f, false}};
  for (const auto& c : cases) {
    float widest = 0;
    // Positions are random, so forty rounds are judged by the widest step. Close notes must stay
    // within 0.6 in every round; for distant notes one wider step is enough.
    for (int round = 0; round < 40; ++round) {
      // Setting the events again in each round makes event 0 the chart's first note once more,
      // which is what puts it at x 0.
      UseEvents({At(1), At(1 + c.gap), At(9)});
      Create(0);
      Create(1);
      const auto boxes = Created();
      ASSERT_EQ(boxes.size(), 2u);
      ASSERT_EQ(X(boxes[0]), 0) << "the chart's first note stands in the middle";
      widest = std::max(widest, std::abs(X(boxes[1]) - X(boxes[0])));
    }
    if (c.close) {
      EXPECT_LE(widest, 0.6f + 1e-5f);
    } else {
      EXPECT_GT(widest, 0.6f) << "notes far apart may stand anywhere";
    }
  }
}

TEST_F(Spawner, ANoteRightAfterALongNoteKeepsItsX) {
  // The long note lasts from 9.9 to 10.0 and the next note comes 0.04 s after its end, close
  // enough to have to keep the same x.
  std::vector<Note> events{At(9.5f), At(9.9f, SoundType::SOUND_GUN_Machine), At(10.04f), At(20)};
  events[1].EndTime = 10.0f;
  UseEvents(events);
  Create(0);
  Create(1);
  SkipCreated();
  // Read before the next Create, which may overwrite it.
  const float heldX = G::m_xOfLastBox;
  Create(2);
  const auto boxes = Created();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(X(boxes.front()), heldX);
}

TEST_F(Spawner, AStraightLineInTheRightLaneHasItsSideNotesInTheOtherTwo) {
  std::vector<Note> events{At(1), At(5), At(9)};
  events[1].NoteType = NoteTypes::StrainghtLine;
  events[1].NumOfProp = PropTypes::Two;
  UseEvents(events);
  spawner->m_colorForCreateNote = 0;
  // Colours for the two side notes, in the order they are created; the main note has colour 0.
  spawner->m_indexColorTripbleBox = {2, 1};
  // Puts the main note in the right lane. The lanes are at -2.5, 0 and 2.5, so the side notes get
  // -2.5 with colour 2 and 0 with colour 1.
  G::m_xOfLastBox = 2.5f;
  SkipCreated();
  Create(1);
  const auto boxes = Created();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(X(boxes[0]), 2.5f);
  EXPECT_EQ(boxes[0]->gameObject().layer(), GameLayerConfig::Layer_Main_Box);
  const std::pair<float, int> sides[] = {{-2.5f, 2}, {0, 1}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(X(boxes[i + 1]), sides[i].first);
    EXPECT_EQ(boxes[i + 1]->ThisNoteColorType, sides[i].second);
    EXPECT_EQ(boxes[i + 1]->gameObject().layer(), GameLayerConfig::Layer_Prop);
    // Side notes share the index of the event they belong to, so three boxes stand for event 1.
    EXPECT_EQ(boxes[i + 1]->IndexNote, 1);
    EXPECT_EQ(boxes[i + 1]->NoteData.NoteID, SoundType::NONE) << "side notes keep a blank event";
    EXPECT_EQ(boxes[i + 1]->transform().position().z, boxes[0]->transform().position().z);
  }
}

TEST_F(Spawner, ALineMetBeforeAnyLanePatternStillGetsTwoSideColours) {
  std::vector<Note> events{At(1), At(5), At(9)};
  events[1].NoteType = NoteTypes::StrainghtLine;
  events[1].NumOfProp = PropTypes::One;
  UseEvents(events);
  // With no colours prepared, the spawner has to find one for the side note itself. One prop means
  // one side note, so two boxes in all.
  spawner->m_indexColorTripbleBox.clear();
  SkipCreated();
  Create(1);
  const auto boxes = Created();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1]->ThisNoteColorType, boxes[0]->ThisNoteColorType);
}

TEST_F(Spawner, AGateNeverTakesTheGunsColour) {
  std::vector<Note> events{At(1), At(2, SoundType::SOUND_GUN_Change), At(3)};
  // The gate's colour is chosen at random, so each of the three gun colours gets twenty rounds.
  for (int gun = 0; gun < 3; ++gun) {
    spawner->m_gunBarrelController->m_currentColor = gun;
    for (int round = 0; round < 20; ++round) {
      UseEvents(events);
      SkipCreated();
      Create(1);
      Create(2);
      const auto boxes = Created();
      ASSERT_EQ(boxes.size(), 2u);
      const Box* gate = boxes[0];
      ASSERT_EQ(gate->gameObject().layer(), GameLayerConfig::Layer_Switch_Box);
      EXPECT_NE(gate->ThisNoteColorType, gun);
      EXPECT_EQ(X(gate), 0);
      EXPECT_EQ(gate->IndexNote, 1);
      // The note after the gate must match the gate and not the gun, since the player will have
      // changed colour by then.
      EXPECT_EQ(boxes[1]->ThisNoteColorType, gate->ThisNoteColorType)
          << "notes after a gate take its colour";
    }
  }
}

TEST_F(Spawner, NotesStandWhereTheirTimeMeetsThePlayer) {
  UseEvents({At(1), At(2.5f), At(9)}, 25);
  controller->m_delayStartGame = 1;
  spawner->PlayerPosition->transform().SetPosition({0, 0, -3});
  SkipCreated();
  Create(1);
  const auto boxes = Created();
  ASSERT_EQ(boxes.size(), 1u);
  const float expected =
      (-3 - spawner->m_originalRoadPosition) + (2.5f + 1 - 0.5f * FrameTime) * 25;
  EXPECT_NEAR(boxes[0]->transform().localPosition().z, expected, 1e-3f);
  EXPECT_FLOAT_EQ(boxes[0]->transform().localPosition().y,
                  spawner->m_posCreateBox->transform().position().y);
}

TEST_F(Spawner, LongNotesRememberTheirOwnLayerAndMovingNotesStartAtTheLeft) {
  std::vector<Note> events{At(1), At(2, SoundType::SOUND_GUN_Machine), At(3), At(9)};
  events[1].EndTime = 2.5f;
  events[2].NoteType = NoteTypes::DynamicNote;
  UseEvents(events);
  SkipCreated();
  Create(1);
  Create(2);
  const auto boxes = Created();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->gameObject().layer(), GameLayerConfig::Layer_Gun_Machine_Box);
  // Simulates a note whose layer was changed during play; ActiveNote has to bring back the long
  // note's own layer and not the one for plain notes.
  boxes[0]->gameObject().SetLayer(GameLayerConfig::Layer_Main_Player);
  boxes[0]->ActiveNote();
  EXPECT_EQ(boxes[0]->gameObject().layer(), GameLayerConfig::Layer_Gun_Machine_Box);
  EXPECT_EQ(X(boxes[1]), VessiqConfig::LeftPosLimit);
  // The moving note was created last, yet the stored x is still that of the long note before it.
  EXPECT_EQ(G::m_xOfLastBox, X(boxes[0]))
      << "a moving note leaves the last x to the note before it";
}

TEST_F(Spawner, ResumingDisarmsEveryNoteForATenthOfASecondThenArmsThemAgain) {
  std::vector<Note> events{At(1), At(2, SoundType::SOUND_GUN_Machine), At(3), At(9)};
  events[1].EndTime = 2.5f;
  UseEvents(events);
  // Starts the list empty, so that it holds the boxes created below and none from before.
  spawner->m_listBoxSpawned.clear();
  SkipCreated();
  for (int i = 0; i < 3; ++i) Create(i);
  const auto boxes = Created();
  ASSERT_GE(boxes.size(), 3u);
  Box* hit = boxes[0];
  // Puts the first note in the state of one already hit: on another layer and no longer drawn.
  hit->gameObject().SetLayer(GameLayerConfig::Layer_Main_Player);
  hit->DisableDisplay();
  Box* behind = boxes.back();
  behind->transform().SetPosition({0, 0, -2.5f});

  // Everything is checked at once, before any step, so disarming has to happen inside this call.
  spawner->ResetCurrentNote();
  for (Box* box : boxes) EXPECT_FALSE(box->m_noteCollider->enabled());
  Box* longNote = boxes[1];
  ASSERT_EQ(longNote->NoteData.NoteID, SoundType::SOUND_GUN_Machine);
  EXPECT_FALSE(longNote->m_particleTrailEffect->gameObject().activeSelf());
  EXPECT_FALSE(behind->gameObject().activeSelf()) << "still behind the player: back to the pool";

  Step(3);
  EXPECT_FALSE(hit->m_noteCollider->enabled()) << "still inside the tenth of a second";
  // Seven steps in total, by which time the tenth of a second is over. Colliders come back on all
  // boxes, even the one behind the player, whose object stays inactive.
  Step(4);
  for (Box* box : boxes) EXPECT_TRUE(box->m_noteCollider->enabled());
  EXPECT_EQ(hit->gameObject().layer(), GameLayerConfig::Layer_Main_Box);
  EXPECT_TRUE(hit->m_boxMeshRenderer->enabled());
  EXPECT_TRUE(longNote->m_particleTrailEffect->gameObject().activeSelf());
  EXPECT_FALSE(behind->gameObject().activeSelf()) << "re-arming does not bring it back";
}

TEST_F(Spawner, MovingNotesStepBackAfterARewind) {
  std::vector<Note> events{At(1), At(3), At(9)};
  events[1].NoteType = NoteTypes::DynamicNote;
  UseEvents(events);
  G::m_xOfLastBox = -2.5f;  // ten units of sweep over the three seconds left
  SkipCreated();
  Create(1);
  Box* moving = Created().front();
  // A known starting x of -1, so that the distance covered can be worked out.
  moving->transform().SetLocalPosition({-1, 0.5f, 10});
  MainGameState::MainGamePlayState = MainGameState::GameState::Playing;
  Step(6);
  const float x = X(moving);
  // The speed is 10 units over 3 seconds, about 3.33 a second, towards the left.
  EXPECT_NEAR(x, -1 - 6 * FrameTime * 10.0f / 3, 1e-4f);
  spawner->ReloadMoveBoxPosition();
  // The step back is 10 / 3 units to the right, as much as the note covers in one second.
  EXPECT_NEAR(X(moving), x + 10.0f / 3, 1e-4f);
}

}  // namespace
