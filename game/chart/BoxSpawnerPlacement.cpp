// Where a main note stands under its pattern, and the side notes of lane patterns.

#include <algorithm>

#include "engine/core/Random.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/Box.h"

namespace Quorvel::Tarvona {

using Sorter = GenerateAndSortNoteType;

// Records the chosen x in m_xOfLastBox, which the next placement reads, so notes must be placed in
// order. DynamicNote and unknown types return early and leave that record as it was. At index 0
// the note serves as its own previous.
float BoxSpawner::GetXPositionCurrentBox(NoteTypes noteType) {
  NoteDataModel* event = CurrentEvent();
  if (!event) return 0;
  const auto& events = *Events();
  const int previousIndex = m_boxCouting > 0 ? m_boxCouting - 1 : 0;
  const NoteDataModel& previous = events[static_cast<std::size_t>(previousIndex)];
  float x = 0;
  switch (noteType) {
    case NoteTypes::Random:
      x = CompareBoxPosition(*event, previous);
      break;
    case NoteTypes::StrainghtLine:
      x = PlaceStraightLine(*event, previous);
      break;
    case NoteTypes::DiagonalLine:
      // Lanes are drawn once, at the note marked Start, and kept for the rest of the group; a
      // group without the mark would follow the lanes of an earlier one.
      if (event->StartAndEndRange == TypeOfData::StartEndRange::Start) {
        m_indexTwoOfThreeLane = Sorter::GetIndexTwoOfThreeLane(
            *event, (event->StartTime - previous.StartTime) * RoadSpeed());
      }
      x = Sorter::GetXByRulesOfDiagonaline(previousIndex, m_boxCouting, m_indexTwoOfThreeLane.x,
                                           m_indexTwoOfThreeLane.y, events);
      // The line call above runs even when its x is dropped here, because a Start note must still
      // store the line for the notes after it.
      if (IsLongNote(previous) || IsLongNote(*event)) x = Sorter::m_xOfLastBox;
      break;
    case NoteTypes::DynamicNote:
      // The dry run sets m_isChecking and must not move a box. A missing controller counts as
      // clock 0 and delay 0.
      if (Box* box = m_curentBoxParameter.Get(); box && !m_isChecking) {
        const BoxSpawnerController* controller = m_boxSpawnerController.Get();
        const float roadClock = controller ? controller->m_timeCurrentRoad : 0;
        const float delay = controller ? controller->m_delayStartGame : 0;
        box->BoxMovement(Sorter::m_xOfLastBox, event->StartTime - roadClock, delay);
      }
      return VessiqConfig::LeftPosLimit;
    case NoteTypes::ThreeLaneRandom:
      x = PlaceThreeLaneRandom(*event, previous);
      break;
    case NoteTypes::ZicZac:
      if (event->StartAndEndRange == TypeOfData::StartEndRange::Start) {
        m_indexTwoOfThreeLane = Sorter::GetIndexTwoOfThreeLane(
            *event, (event->StartTime - previous.StartTime) * RoadSpeed());
      }
      x = Sorter::GetXByRulesOfZicZac(previousIndex, m_boxCouting, m_indexTwoOfThreeLane.x,
                                      m_indexTwoOfThreeLane.y, events);
      break;
    default:
      return 0;
  }
  Sorter::m_xOfLastBox = x;
  return x;
}

// Two short notes are measured start to start; once either is long, the gap runs from the previous
// EndTime. A close short pair draws by rule from the last x, a close pair with a long note repeats
// that x, and a wider gap opens the whole road.
float BoxSpawner::CompareBoxPosition(const NoteDataModel& event,
                                     const NoteDataModel& previous) const {
  if (m_boxCouting == 0) return 0;
  const float v = RoadSpeed();
  if (!IsLongNote(previous) && !IsLongNote(event)) {
    const float d = (event.StartTime - previous.StartTime) * v;
    if (d < VessiqConfig::LimitDistanceBetweenTwoBox) {
      return VessiqConfig::RulesRandomPosXForNormalPos(Sorter::m_xOfLastBox);
    }
    return Engine::Random::Range(VessiqConfig::LeftPosLimit, VessiqConfig::RightPosLimit);
  }
  const float d = (event.StartTime - previous.EndTime) * v;
  if (d < VessiqConfig::LimitDistanceGunMachineBox) return Sorter::m_xOfLastBox;
  return Engine::Random::Range(VessiqConfig::LeftPosLimit, VessiqConfig::RightPosLimit);
}

float BoxSpawner::DistanceAfter(const NoteDataModel& event, const NoteDataModel& previous) const {
  // A long note fills the road until its EndTime. At speed 10, a long note from 2 to 3 followed by
  // a note at 3.5 gives 5, where counting from its start would give 15.
  const float since = IsLongNote(previous) ? previous.EndTime : previous.StartTime;
  return (event.StartTime - since) * RoadSpeed();
}

// Leaves exactly two colours in the list, which CreatePropWithStraingthLine indexes without
// checking its size. The second draw is also given the first colour to avoid, so it has to come
// after it.
void BoxSpawner::RebuildSideColours() {
  const int max = VessiqConfig::MaxColorBoxs;
  const int c1 = VessiqConfig::RandomDifferentElements(0, max, {m_colorForCreateNote});
  const int c2 = VessiqConfig::RandomDifferentElements(0, max, {m_colorForCreateNote, c1});
  m_indexColorTripbleBox = {c1, c2};
}

float BoxSpawner::PlaceStraightLine(NoteDataModel& event, const NoteDataModel& previous) {
  int& lane = Sorter::m_indexTypeStrainghtLine;
  const int lastLane = VessiqConfig::GetIndexByXPosition(Sorter::m_xOfLastBox);
  const auto& sides = m_indexColorTripbleBox;
  // A line met before any lane pattern has no side colours yet: it starts its own.
  const bool newLine = event.StartAndEndRange == TypeOfData::StartEndRange::Start ||
                       sides.size() < 2 ||
                       std::find(sides.begin(), sides.end(), m_colorForCreateNote) != sides.end();
  // The last test above catches a main colour that has since become one of the side colours; the
  // line then restarts with new side colours and a newly chosen lane.
  if (newLine) {
    RebuildSideColours();
    const float d = DistanceAfter(event, previous);
    if (event.IsHandEdited || previous.NoteType == NoteTypes::StrainghtLine) {
      lane = VessiqConfig::RandomDifferentElements(0, 2, {lastLane});
    } else {
      lane = VessiqConfig::RulesRandomIndexOfStraingthLineByNoteTypeIndex(lane, d,
                                                                          Sorter::m_xOfLastBox);
    }
  } else if (lane != lastLane) {
    // lane refers to a static that zig-zag and three-lane notes also write, so a continuing line
    // takes its lane back from the last x.
    lane = lastLane;
  }
  m_indexDoubleBox = VessiqConfig::RandomDifferentElements(0, 2, {lane});
  return CreatePropWithStraingthLine(event);
}

float BoxSpawner::PlaceThreeLaneRandom(NoteDataModel& event, const NoteDataModel& previous) {
  RebuildSideColours();
  const float d = DistanceAfter(event, previous);
  Sorter::m_indexTypeStrainghtLine =
      VessiqConfig::RulesRandomPosForThreeLaneRandom(Sorter::m_xOfLastBox, d);
  m_indexDoubleBox =
      VessiqConfig::RandomDifferentElements(0, 2, {Sorter::m_indexTypeStrainghtLine});
  event.NumOfProp = TypeOfData::PropTypes::Two;
  return CreatePropWithStraingthLine(event);
}

float BoxSpawner::CreatePropWithStraingthLine(const NoteDataModel& event) {
  // A dry run makes no boxes and reports 0, so lane patterns then record 0 as their last x.
  if (m_isChecking) return 0;
  const int pick = Engine::Random::Range(0, 2);
  const int lane = Sorter::m_indexTypeStrainghtLine;
  if (lane < 0 || lane > 2) return 0;
  const float left = VessiqConfig::LeftPosLimit;
  const float right = VessiqConfig::RightPosLimit;
  const int c1 = m_indexColorTripbleBox[0];
  const int c2 = m_indexColorTripbleBox[1];
  if (event.NumOfProp == TypeOfData::PropTypes::One) {
    CreateDifferentBox(VessiqConfig::GetXPositionByIndex(m_indexDoubleBox),
                       m_indexColorTripbleBox[static_cast<std::size_t>(pick)], true);
  } else if (event.NumOfProp == TypeOfData::PropTypes::Two) {
    // The side notes take the two lanes the main note leaves free: lane 0 gives right and 0, lane
    // 1 gives right and left, lane 2 gives left and 0.
    const float firstX = lane == 2 ? left : right;
    const float secondX = lane == 1 ? left : 0;
    CreateDifferentBox(firstX, c1, true);
    CreateDifferentBox(secondX, c2, true);
  }
  return VessiqConfig::GetXPositionByIndex(lane);
}

}  // namespace Quorvel::Tarvona
