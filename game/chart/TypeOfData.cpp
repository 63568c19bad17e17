/*
 * Converts charts to and from JSON through the function names that nlohmann::json looks up by
 * argument type. Reading a song reads its eventList, which in turn runs the note reader on each
 * element. A missing key keeps the field's current value, while a wrong type ends the whole read
 * with an exception.
 */
#include "game/chart/TypeOfData.h"

namespace Quorvel::Tarvona {

namespace {

// Reads key into out when present; a value of the wrong type throws json::type_error.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) {
      throw nlohmann::json::type_error::create(302, std::string(key) + " must be true or false", &*it);
    }
    out = it->template get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!it->is_number()) {
      throw nlohmann::json::type_error::create(302, std::string(key) + " must be a number", &*it);
    }
    // The number is not matched against the enumerators, so NumOfProp 0 is kept although it has no
    // name. A fraction is cut: 2.7 becomes 2.
    out = static_cast<T>(it->template get<int>());
  } else if constexpr (std::is_arithmetic_v<T>) {
    // The library would turn true into 1 for an int or float; this check refuses it.
    if (!it->is_number()) {
      throw nlohmann::json::type_error::create(302, std::string(key) + " must be a number", &*it);
    }
    out = it->template get<T>();
  } else {
    out = it->template get<T>();
  }
}

}  // namespace

void to_json(nlohmann::json& j, const TypeOfData::NoteDataModel& n) {
  // Enums are written as integers because Read refuses text for them.
  j = {{"NoteID", static_cast<int>(n.NoteID)},
       {"StartTime", n.StartTime},
       {"EndTime", n.EndTime},
       {"NoteType", static_cast<int>(n.NoteType)},
       {"StartAndEndRange", static_cast<int>(n.StartAndEndRange)},
       {"NumOfProp", static_cast<int>(n.NumOfProp)},
       {"NoteTypeIndex", n.NoteTypeIndex},
       {"IsHandEdited", n.IsHandEdited}};
}

void from_json(const nlohmann::json& j, TypeOfData::NoteDataModel& n) {
  // On a non-object, find reports every key as missing, so without this check an event such as 5
  // would become a default note.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an event must be an object", &j);
  Read(j, "NoteID", n.NoteID);
  Read(j, "StartTime", n.StartTime);
  Read(j, "EndTime", n.EndTime);
  Read(j, "NoteType", n.NoteType);
  Read(j, "StartAndEndRange", n.StartAndEndRange);
  Read(j, "NumOfProp", n.NumOfProp);
  Read(j, "NoteTypeIndex", n.NoteTypeIndex);
  Read(j, "IsHandEdited", n.IsHandEdited);
}

void to_json(nlohmann::json& j, const TypeOfData::SongDataModel& s) {
  j = {{"SongName", s.SongName}, {"DurationNote", s.DurationNote}, {"eventList", s.eventList}};
}

void from_json(const nlohmann::json& j, TypeOfData::SongDataModel& s) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a chart must be a JSON object", &j);
  Read(j, "SongName", s.SongName);
  Read(j, "DurationNote", s.DurationNote);
  Read(j, "eventList", s.eventList);
}

}  // namespace Quorvel::Tarvona
