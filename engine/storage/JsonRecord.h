#pragma once
// Plain records as JSON objects keyed by their field names, in declaration order:
//
//   struct SongScoreDataModel { int ID = 0; int Score = 0; int Star = 0; };
//   TARVONA_JSON_RECORD(SongScoreDataModel, ID, Score, Star)   // in the record's namespace
//
// Reading keeps the default of a key that is missing or null and ignores keys the record does
// not have; a value of the wrong type fails the whole read. Lists become arrays, nested records
// objects, enumerations their numbers. Up to 63 fields per record.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvel::Engine {

// Keys keep the order in which they are written.
using Json = nlohmann::ordered_json;

template <class Record>
std::string ToJson(const Record& record) {
  return Json(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The record, or nothing when the text is not JSON, not an object, or has a value of the wrong
// type.
template <class Record>
[[nodiscard]] std::optional<Record> FromJson(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    return json.get<Record>();
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

template <class BasicJson>
void RequireObject(const BasicJson& json) {
  if (!json.is_object()) {
    throw BasicJson::type_error::create(302, "a record must be a JSON object", &json);
  }
}

}  // namespace Quorvel::Engine

#define TARVONA_JSON_FIELD_TO(field) tarvona_json[#field] = tarvona_record.field;
#define TARVONA_JSON_FIELD_FROM(field)                                                   \
  if (auto it = tarvona_json.find(#field); it != tarvona_json.end() && !it->is_null()) { \
    it->get_to(tarvona_record.field);                                                    \
  }

#define TARVONA_JSON_RECORD(Type, ...)                                                    \
  template <class BasicJson,                                                              \
            std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
  void to_json(BasicJson& tarvona_json, const Type& tarvona_record) {                     \
    tarvona_json = BasicJson::object();                                                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TARVONA_JSON_FIELD_TO, __VA_ARGS__))         \
  }                                                                                       \
  template <class BasicJson,                                                              \
            std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0> \
  void from_json(const BasicJson& tarvona_json, Type& tarvona_record) {                   \
    ::Quorvel::Engine::RequireObject(tarvona_json);                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TARVONA_JSON_FIELD_FROM, __VA_ARGS__))       \
  }
