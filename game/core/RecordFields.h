#pragma once
// A field table for flat records of text, flag, integer and number fields, for records that are
// read by field name from more than one source (JSON text, remote values, a debug editor).
// JSON reading keeps the default of a missing key and throws nlohmann::json::exception for a
// value of the wrong type, which the caller turns into its fallback.

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quorvel {

template <class Record>
struct RecordField {
  const char* name;
  std::variant<std::string Record::*, bool Record::*, int Record::*, float Record::*> member;
};

template <class Record>
nlohmann::json RecordToJson(const Record& record, const std::vector<RecordField<Record>>& fields) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& field : fields) {
    std::visit([&](auto member) { j[field.name] = record.*member; }, field.member);
  }
  return j;
}

template <class Record>
void RecordFromJson(const nlohmann::json& j, Record& record,
                    const std::vector<RecordField<Record>>& fields) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a record must be an object", &j);
  for (const auto& field : fields) {
    auto it = j.find(field.name);
    if (it == j.end()) continue;
    std::visit(
        [&](auto member) {
          using Value = std::remove_reference_t<decltype(record.*member)>;
          if constexpr (std::is_same_v<Value, bool>) {
            if (!it->is_boolean()) {
              throw nlohmann::json::type_error::create(302, std::string(field.name) + " must be true or false", &*it);
            }
          } else if constexpr (std::is_arithmetic_v<Value>) {
            if (!it->is_number()) {
              throw nlohmann::json::type_error::create(302, std::string(field.name) + " must be a number", &*it);
            }
          }
          record.*member = it->template get<Value>();
        },
        field.member);
  }
}

}  // namespace Quorvel
