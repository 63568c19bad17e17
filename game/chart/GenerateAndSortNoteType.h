#pragma once
// The pattern draw before play, and the geometry of diagonal and zig-zag groups during placement,
// with the working state that carries from one note to the next and from game to game.
//
// Lines run along the parameter y(k) = StartTime of note k times k. A line evaluated outside the
// stretch it was built for (charts with times out of order, or group marks without their ends)
// is clamped to the road, and a line between two notes with the same y holds its first x, so
// every result lies inside the road. Main thread only.

#include <glm/vec2.hpp>
#include <vector>

#include "game/chart/TypeOfData.h"

namespace Quorvel::Tarvona {

using Vector2Int = glm::ivec2;  // (first lane, end lane) of a group

class GenerateAndSortNoteType {
 public:
  using NoteList = std::vector<TypeOfData::NoteDataModel>;

  static inline float m_xOfCurentBox = 0;  // x of the most recent main note
  static inline float m_xOfLastBox = 0;    // x of the most recent placement decision
  static inline int m_indexTypeStrainghtLine = 0;
  static inline int indexFirstZicczacCount = 0;
  static inline int midCount = -1;
  static inline int m_countIndexZicZac = 0;
  static inline int m_countOfDiagonalLineStraingt = 0;
  static inline float m_m = 0;
  static inline float m_c = 0;

  // Draws NoteType, NumOfProp and NoteTypeIndex for every note after the first that is neither
  // hand-edited nor a colour-change gate. Returns the same list.
  static NoteList& RandomNoteTypeAndProp(NoteList& input);

  // The two lanes of a diagonal or zig-zag group that starts with `data`; `distance` is the road
  // distance from the previous note.
  static Vector2Int GetIndexTwoOfThreeLane(const TypeOfData::NoteDataModel& data, float distance);

  static float GetXByRulesOfDiagonaline(int indexLastCount, int indexCurrentCount, int firstIndex,
                                        int endIndex, const NoteList& dataEventList);
  static float GetXByRulesOfZicZac(int indexLastCount, int indexCurrentCount, int firstIndex,
                                   int endIndex, const NoteList& dataEventList);

  // The line through (y1, a) and (y2, b).
  static void CaculateDirectionVector(float a, float b, float y1, float y2);
  static float GetXOfCurrentDirectionVector(float y);

  // Variant 1 or 2 for a diagonal stretch of the given road length; 1 when it is short.
  static int RulesOfDiagonaline(float distance);
};

}  // namespace Quorvel::Tarvona
