#pragma once
// The chart of one song: its note events in time order, with the pattern fields that lane
// placement reads and rewrites before play.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quorvel {

// Effect sounds; a note event's NoteID is one of these.
enum class SoundType {
  NONE = 0,
  SOUND_GUN_1 = 1,
  SOUND_GUN_2 = 2,
  SOUND_GUN_Cannon = 3,
  SOUND_GUN_Machine = 4,  // a held long note
  SOUND_GUN_Change = 5,   // a colour-change gate
  SOUND_GUN_ReLoad = 6,
  Sound_GUN_Hit_Coin = 7,
  Sound_FireWork = 8,
};

}  // namespace Quorvel

namespace Quorvel::Tarvona {

struct TypeOfData {
  enum class NoteTypes {
    Random = 0,
    StrainghtLine = 1,
    DiagonalLine = 2,
    DynamicNote = 3,
    ThreeLaneRandom = 4,
    ZicZac = 5,
  };
  enum class StartEndRange { None = 0, Start = 1, END = 2 };
  // 0 (no side note) has no name.
  enum class PropTypes { None = -1, One = 1, Two = 2 };

  struct NoteDataModel {
    SoundType NoteID = SoundType::NONE;
    float StartTime = 0;
    float EndTime = 0;
    NoteTypes NoteType = NoteTypes::Random;
    StartEndRange StartAndEndRange = StartEndRange::None;
    PropTypes NumOfProp = PropTypes::None;
    int NoteTypeIndex = 0;
    bool IsHandEdited = false;
  };

  struct SongDataModel {
    std::string SongName;
    float DurationNote = 0;
    std::vector<NoteDataModel> eventList;
  };
};

// A held machine-gun note, and a colour-change gate.
inline bool IsLongNote(const TypeOfData::NoteDataModel& note) {
  return note.NoteID == SoundType::SOUND_GUN_Machine;
}
inline bool IsGate(const TypeOfData::NoteDataModel& note) {
  return note.NoteID == SoundType::SOUND_GUN_Change;
}

void to_json(nlohmann::json& j, const TypeOfData::NoteDataModel& n);
void from_json(const nlohmann::json& j, TypeOfData::NoteDataModel& n);
void to_json(nlohmann::json& j, const TypeOfData::SongDataModel& s);
void from_json(const nlohmann::json& j, TypeOfData::SongDataModel& s);

}  // namespace Quorvel::Tarvona
