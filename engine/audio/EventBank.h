#pragma once
// The event bank: each event path ("event:/SFX/Short1") names the sounds it plays (OGG
// resources, used in turn), its volume and whether it loops. Read from JSON:
//   {"events": {"event:/SFX/Short1": {"sounds": ["Audio/shot_1"], "volume": 0.8, "loop": false}}}
// Missing keys keep their defaults; unknown keys are ignored.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Engine {

struct EventDescription {
  std::vector<std::string> sounds;
  float volume = 1;
  bool loop = false;
};

class EventBank {
 public:
  // The bank in `json`, or nothing with the reason in `error`.
  [[nodiscard]] static std::optional<EventBank> Parse(std::string_view json, std::string& error);

  const EventDescription* Find(std::string_view path) const;
  const std::map<std::string, EventDescription, std::less<>>& events() const { return m_events; }

 private:
  std::map<std::string, EventDescription, std::less<>> m_events;
};

}  // namespace Quorvel::Engine
