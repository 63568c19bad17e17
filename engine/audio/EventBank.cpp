/*
 * Turns the bank's JSON text into a map from event path to description, and looks paths up in it.
 * Parsing is all or nothing: the first malformed event puts its path in the error and no bank is
 * returned.
 */
#include "engine/audio/EventBank.h"

#include <nlohmann/json.hpp>

namespace Quorvel::Engine {

std::optional<EventBank> EventBank::Parse(std::string_view json, std::string& error) {
  // With exceptions switched off, bad syntax comes back as a discarded value.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the event bank is not a JSON object";
    return std::nullopt;
  }
  const auto events = root.find("events");
  if (events == root.end() || !events->is_object()) {
    error = "the event bank has no \"events\" object";
    return std::nullopt;
  }
  EventBank bank;
  for (const auto& [path, entry] : events->items()) {
    if (!entry.is_object()) {
      error = "event \"" + path + "\" is not an object";
      return std::nullopt;
    }
    EventDescription description;
    // The default is itself a JSON value, so an entry of the wrong type reaches the check below,
    // where a typed default would make value() throw. A missing key gives an empty list, which is
    // accepted.
    const auto sounds = entry.value("sounds", nlohmann::json::array());
    if (!sounds.is_array()) {
      error = "event \"" + path + "\" lists its sounds in something other than an array";
      return std::nullopt;
    }
    for (const auto& sound : sounds) {
      if (!sound.is_string()) {
        error = "event \"" + path + "\" has a sound that is not a resource path";
        return std::nullopt;
      }
      description.sounds.push_back(sound.get<std::string>());
    }
    const auto volume = entry.value("volume", nlohmann::json(1.0));
    const auto loop = entry.value("loop", nlohmann::json(false));
    if (!volume.is_number() || !loop.is_boolean()) {
      error = "event \"" + path +
              "\" has a volume that is not a number or a loop flag that is not true or false";
      return std::nullopt;
    }
    description.volume = volume.get<float>();
    description.loop = loop.get<bool>();
    bank.m_events.emplace(path, std::move(description));
  }
  return bank;
}

const EventDescription* EventBank::Find(std::string_view path) const {
  const auto it = m_events.find(path);
  // The pointer reaches into this bank's map, so it must not be kept once the bank is replaced.
  return it == m_events.end() ? nullptr : &it->second;
}

}  // namespace Quorvel::Engine
