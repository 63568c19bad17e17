// The pre-processing before play: a dry run of placement, coherent patterns for dense runs of
// notes, and the repairs of notes that follow long notes and gates.

#include <algorithm>

#include "engine/core/Random.h"
#include "game/chart/BoxSpawner.h"
#include "game/core/VessiqConfig.h"

namespace Quorvel::Tarvona {

namespace {

using NoteDataModel = TypeOfData::NoteDataModel;
using NoteTypes = TypeOfData::NoteTypes;
using StartEndRange = TypeOfData::StartEndRange;

}  // namespace

// The order matters: the preview fills the positions that FindDenseRuns measures, and the counter
// and checking flag are reset once the dry run is over. ApplyRulesForListData comes last because
// it repairs neighbours that the rewriting of dense runs may have left.
void BoxSpawner::CheckListDataEventViolate() {
  auto* events = Events();
  if (!events) return;
  GenerateListPreviewNote(*events);
  FindDenseRuns(*events);
  m_boxCouting = 0;
  m_isChecking = false;
  ExecuteListNoteViolate(*events);
  ApplyRulesForListData(*events);
}

// Steps m_boxCouting through the chart so that placement sees the notes in turn. The seeded first
// entry stands at 0 and each later one takes z from its own note, so the list can be read by event
// index.
void BoxSpawner::GenerateListPreviewNote(std::vector<NoteDataModel>& events) {
  m_isChecking = true;
  m_arrayListNoteViolate.clear();
  m_boxCouting = 0;
  m_listPosPreviewNote.assign(1, Engine::Vector3(0));
  const float v = RoadSpeed();
  for (std::size_t k = 1; k < events.size(); ++k) {
    const float x = GetXPositionCurrentBox(events[static_cast<std::size_t>(m_boxCouting)].NoteType);
    ++m_boxCouting;
    m_listPosPreviewNote.emplace_back(x, 0, events[k].StartTime * v);
  }
}

// Collects runs of neighbouring notes that are not hand-edited and lie close in z. With 3, 4, 5
// and 7 free and close together, {3, 4, 5} is one run and the missing 6 ends it. The limit is
// compared with the number of notes in a run, not with a distance.
void BoxSpawner::FindDenseRuns(const std::vector<NoteDataModel>& events) {
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(events.size()); ++i) {
    if (!events[static_cast<std::size_t>(i)].IsHandEdited) free.push_back(i);
  }
  std::vector<int> run;
  const auto store = [&] {
    if (static_cast<int>(run.size()) >= m_limitZForStrainghtLine)
      m_arrayListNoteViolate.push_back(run);
    run.clear();
  };
  // Comparing p + 1 avoids size() - 1, which would wrap around for an empty list.
  for (std::size_t p = 0; p + 1 < free.size(); ++p) {
    const int a = free[p];
    const int b = free[p + 1];
    const bool close = b == a + 1 && m_listPosPreviewNote[static_cast<std::size_t>(b)].z -
                                             m_listPosPreviewNote[static_cast<std::size_t>(a)].z <=
                                         VessiqConfig::LimitDistanceBetweenTwoBox;
    if (!close) {
      store();
    } else if (!run.empty() && run.back() == a) {
      run.push_back(b);
    } else {
      run = {a, b};
    }
  }
  // A run that reaches the end of the chart has no gap to close it, so it is stored here.
  store();
}

void BoxSpawner::ExecuteListNoteViolate(std::vector<NoteDataModel>& events) const {
  const float v = RoadSpeed();
  int type = -1;
  const auto at = [&](int index) -> NoteDataModel& {
    return events[static_cast<std::size_t>(index)];
  };
  for (const auto& run : m_arrayListNoteViolate) {
    if (static_cast<int>(run.size()) < m_limitZForDiagonalLine) {
      // type carries over from run to run, so the draw is told which pattern came just before.
      type = VessiqConfig::RandomDifferentElements(1, 2, {type});
      const int variant = Engine::Random::Range(1, 3);
      for (std::size_t j = 0; j < run.size(); ++j) {
        NoteDataModel& e = at(run[j]);
        // In these short runs a gate keeps its own type and side notes, yet still takes the Start
        // or END mark by its position.
        if (!IsGate(e)) {
          e.NoteType = static_cast<NoteTypes>(type);
          e.NumOfProp = TypeOfData::PropTypes::Two;
        }
        if (j == 0) e.StartAndEndRange = StartEndRange::Start;
        if (j + 1 == run.size()) e.StartAndEndRange = StartEndRange::END;
        if (type == static_cast<int>(NoteTypes::DiagonalLine)) e.NoteTypeIndex = variant;
      }
      continue;
    }
    // One long note anywhere in the run narrows the draw for all of its chunks, not only for the
    // chunk that holds it.
    const bool hasLongNote =
        std::any_of(run.begin(), run.end(), [&](int index) { return IsLongNote(at(index)); });
    for (const auto& chunk : VessiqConfig::SeparationListNote(run, m_limitZForStrainghtLine)) {
      // Drawn once per chunk, so the notes of a straight line share one number of side notes, 0 to
      // 2.
      const int props = Engine::Random::Range(0, 3);
      type = hasLongNote ? VessiqConfig::RandomDifferentElements(1, 2, {type})
                         : VessiqConfig::RandomDifferentLastElement(1, 3);
      const auto chunkType = static_cast<NoteTypes>(type);
      const int variant = GenerateAndSortNoteType::RulesOfDiagonaline(
          (at(chunk.back()).StartTime - at(chunk.front()).StartTime) * v);
      const bool line =
          chunkType == NoteTypes::StrainghtLine || chunkType == NoteTypes::DiagonalLine;
      for (std::size_t j = 0; j < chunk.size(); ++j) {
        NoteDataModel& e = at(chunk[j]);
        if (IsGate(e)) continue;
        e.NoteType = chunkType;
        if (line && j == 0) e.StartAndEndRange = StartEndRange::Start;
        if (line && j + 1 == chunk.size()) e.StartAndEndRange = StartEndRange::END;
        if (chunkType == NoteTypes::DiagonalLine) e.NoteTypeIndex = variant;
        if (chunkType == NoteTypes::DynamicNote)
          e.NumOfProp = static_cast<TypeOfData::PropTypes>(0);
        if (chunkType == NoteTypes::StrainghtLine)
          e.NumOfProp = static_cast<TypeOfData::PropTypes>(props);
      }
    }
  }
}

// Works forward in one pass, so a change to f is seen when f becomes e. After a gate, two short
// diagonal notes become a Random note and a Start: the first loses its pattern, and the second
// must then open the group, since lanes are drawn only at a Start mark.
void BoxSpawner::ApplyRulesForListData(std::vector<NoteDataModel>& events) {
  for (std::size_t i = 0; i + 1 < events.size(); ++i) {
    const NoteDataModel& e = events[i];
    NoteDataModel& f = events[i + 1];
    if (IsLongNote(e)) {
      if (f.NoteType == NoteTypes::DynamicNote) f.NoteType = NoteTypes::Random;
    } else if (IsGate(e)) {
      f.NoteType = NoteTypes::Random;
      if (static_cast<int>(f.NumOfProp) > 0) f.NumOfProp = static_cast<TypeOfData::PropTypes>(0);
    } else if (e.NoteType != NoteTypes::DiagonalLine && f.NoteType == NoteTypes::DiagonalLine) {
      f.StartAndEndRange = StartEndRange::Start;
    }
  }
}

}  // namespace Quorvel::Tarvona
