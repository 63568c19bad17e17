/*
 * Draws random patterns for a chart's notes and works out the x of notes in diagonal and zig-zag
 * groups. The first note of a group scans ahead for its end and stores a line as slope and offset
 * in static members; later notes evaluate that line at their own parameter. Notes must therefore
 * be placed in index order. The spawner shares m_xOfLastBox and the lane index with this code, and
 * nothing here resets the state between charts.
 */
#include "game/chart/GenerateAndSortNoteType.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/core/VessiqConfig.h"

namespace Quorvel::Tarvona {

namespace {

using NoteTypes = TypeOfData::NoteTypes;
using StartEndRange = TypeOfData::StartEndRange;
using NoteList = GenerateAndSortNoteType::NoteList;

// The line parameter of note k. An index left over from an earlier chart is held to this one.
float LineParameter(const NoteList& list, int k) {
  if (list.empty()) return 0;
  k = std::clamp(k, 0, static_cast<int>(list.size()) - 1);
  // The index weighs the time: start time 2 at index 5 gives 10, and 2.5 at index 6 gives 15. Both
  // ends of a line and the notes between must use this same measure.
  return list[k].StartTime * static_cast<float>(k);
}

float LaneX(int lane) { return VessiqConfig::GetXPositionByIndex(lane); }

}  // namespace

NoteList& GenerateAndSortNoteType::RandomNoteTypeAndProp(NoteList& input) {
  for (std::size_t i = 1; i < input.size(); ++i) {
    auto& note = input[i];
    if (note.IsHandEdited || note.NoteID == SoundType::SOUND_GUN_Change) continue;
    note.NoteType = static_cast<NoteTypes>(
        VessiqConfig::RandomDifferentElements(0, 4, {static_cast<int>(NoteTypes::DynamicNote)}));
    // A diagonal needs variant 1 or 2: GetIndexTwoOfThreeLane answers {0, 0} for other values,
    // which would hold the whole group in one lane.
    if (note.NoteType == NoteTypes::DiagonalLine) {
      note.NoteTypeIndex = Engine::Random::Range(1, 3);
      note.NumOfProp = static_cast<TypeOfData::PropTypes>(0);
    } else {
      note.NumOfProp = static_cast<TypeOfData::PropTypes>(Engine::Random::Range(0, 3));
    }
  }
  return input;
}

Vector2Int GenerateAndSortNoteType::GetIndexTwoOfThreeLane(const TypeOfData::NoteDataModel& data,
                                                           float distance) {
  // Variant 1 joins neighbouring lanes, so an outer lane can only pair with lane 1 and the middle
  // picks a side at random. Variant 2 crosses between the outer lanes, and a last x of exactly 0
  // starts it from lane 2.
  if (data.NoteTypeIndex == 1) {
    const int lane = VessiqConfig::RulesRandomPosForThreeLaneRandom(m_xOfLastBox, distance);
    if (lane == 2) return {2, 1};
    if (lane == 0) return {0, 1};
    return Engine::Random::Range(0, 2) == 0 ? Vector2Int{1, 0} : Vector2Int{1, 2};
  }
  if (data.NoteTypeIndex == 2) return m_xOfLastBox >= 0 ? Vector2Int{2, 0} : Vector2Int{0, 2};
  return {0, 0};
}

float GenerateAndSortNoteType::GetXByRulesOfDiagonaline(int /*indexLastCount*/,
                                                        int indexCurrentCount, int firstIndex,
                                                        int endIndex,
                                                        const NoteList& dataEventList) {
  const int n = indexCurrentCount;
  if (dataEventList[n].StartAndEndRange == StartEndRange::Start) {
    int last = n;
    for (int j = n + 1; j < static_cast<int>(dataEventList.size()); ++j) {
      if (dataEventList[j].NoteType != NoteTypes::DiagonalLine) break;
      last = j;
      if (dataEventList[j].StartAndEndRange == StartEndRange::END) break;
    }
    // Despite its name this holds the index of the group's last note, not a count. A group from 4
    // to 7 stores 7, and notes 5 to 7 then read the line built here.
    m_countOfDiagonalLineStraingt = last;
    CaculateDirectionVector(LaneX(firstIndex), LaneX(endIndex), LineParameter(dataEventList, n),
                            LineParameter(dataEventList, last));
    return LaneX(firstIndex);
  }
  if (n <= m_countOfDiagonalLineStraingt) {
    return GetXOfCurrentDirectionVector(LineParameter(dataEventList, n));
  }
  return m_xOfCurentBox;
}

// A zig-zag is two lines that meet at midCount. A group from 10 to 15 counts 6 notes, so the
// middle is 10 + 3 = 13: notes 11 and 12 follow the first line, 13 ends it and builds the second,
// and 14 and 15 follow that one.
float GenerateAndSortNoteType::GetXByRulesOfZicZac(int indexLastCount, int indexCurrentCount,
                                                   int firstIndex, int endIndex,
                                                   const NoteList& dataEventList) {
  const int n = indexCurrentCount;
  const auto& note = dataEventList[n];
  const auto& previous = dataEventList[indexLastCount];
  float r = 0;
  if (previous.NoteType == NoteTypes::ZicZac && n != 0 &&
      note.StartAndEndRange != StartEndRange::Start && n != midCount) {
    r = GetXOfCurrentDirectionVector(LineParameter(dataEventList, n));
  } else if (n == midCount) {
    r = GetXOfCurrentDirectionVector(LineParameter(dataEventList, n));
    // The second line returns to the first lane in variant 1, mirrors the turning point in variant
    // 2, and otherwise heads for 0.
    const float back = note.NoteTypeIndex == 1   ? LaneX(firstIndex)
                       : note.NoteTypeIndex == 2 ? -r
                                                 : 0.0f;
    const int last = indexFirstZicczacCount + m_countIndexZicZac - 1;
    CaculateDirectionVector(r, back, LineParameter(dataEventList, n),
                            LineParameter(dataEventList, last));
  } else {
    float a = LaneX(firstIndex);
    float b = LaneX(endIndex);
    if (note.NoteTypeIndex == 2) {
      m_indexTypeStrainghtLine = m_xOfLastBox < 0 ? firstIndex : endIndex;
      a = LaneX(m_indexTypeStrainghtLine);
      b = -a;
    }
    m_countIndexZicZac = 1;
    for (int j = n + 1; j < static_cast<int>(dataEventList.size()); ++j) {
      if (dataEventList[j].NoteType != NoteTypes::ZicZac) break;
      ++m_countIndexZicZac;
      if (dataEventList[j].StartAndEndRange == StartEndRange::END) break;
    }
    if (m_countIndexZicZac > 1) {
      midCount = n + m_countIndexZicZac / 2;
      CaculateDirectionVector(a, b, LineParameter(dataEventList, n),
                              LineParameter(dataEventList, midCount));
      indexFirstZicczacCount = n;
    }
    r = a;
  }
  // Only this note moves to the last x; the line already stored for the rest of the group stays as
  // built.
  if (note.StartAndEndRange == StartEndRange::Start &&
      previous.NoteID == SoundType::SOUND_GUN_Machine) {
    r = m_xOfLastBox;
  }
  m_xOfLastBox = r;
  return r;
}

// Through x 2 at y 10 and x -2 at y 20 the slope is 4 / -10 = -0.4 and the offset 2 + 4 = 6, so y
// 15 gives 0. Equal y values divide by zero, and the fallback then holds a.
void GenerateAndSortNoteType::CaculateDirectionVector(float a, float b, float y1, float y2) {
  m_m = (a - b) / (y1 - y2);
  m_c = a - m_m * y1;
  if (!std::isfinite(m_m) || !std::isfinite(m_c)) {
    m_m = 0;
    m_c = a;
  }
}

float GenerateAndSortNoteType::GetXOfCurrentDirectionVector(float y) {
  float x = m_c + m_m * y;
  // Comparisons with NaN are false, so clamp would let it through.
  if (std::isnan(x)) x = m_c;
  return std::clamp(x, VessiqConfig::LeftPosLimit, VessiqConfig::RightPosLimit);
}

int GenerateAndSortNoteType::RulesOfDiagonaline(float distance) {
  // Variant 1 moves by one lane only, so a short stretch is not asked to cross the whole road.
  if (distance > VessiqConfig::LimitDistanceBetweenTwoBox) return Engine::Random::Range(1, 3);
  return 1;
}

}  // namespace Quorvel::Tarvona
