#pragma once
// Events by path on top of the channels: one-shots that free themselves when they end, and
// event instances. Every event plays on the channel group "Events". The bank is read from the
// resource "Audio/events" on first use unless LoadBank gave one. An unknown path, a missing
// bank or a sound that cannot be loaded is logged once and plays nothing. Owned by the
// AudioSystem (AudioSystem::Events()). Main thread only.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/EventBank.h"
#include "engine/audio/EventInstance.h"

namespace Quorvel::Engine {

class AudioSystem;
class Channel;
class ChannelGroup;
class Sound;

class EventSystem {
 public:
  static constexpr std::string_view GroupName = "Events";
  static constexpr std::string_view BankResource = "Audio/events";

  explicit EventSystem(AudioSystem& audio);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Replaces the bank. False, logged, when the text is not a bank (the old one stays).
  [[nodiscard]] bool LoadBank(std::string_view json);

  // Fires the event and forgets it; true when a sound started.
  bool PlayOneShot(std::string_view path);
  // An instance of the event; empty when the path is unknown.
  EventInstance CreateInstance(std::string_view path);

  // Frees one-shots (and released instances) whose sound has ended.
  void Update();
  std::size_t SoundingOneShots() const { return m_oneShots.size(); }

  ChannelGroup& group() { return m_group; }

 private:
  friend class EventInstance;
  const EventDescription* Describe(std::string_view path);
  // Starts the event's next sound; empty when it has none that loads.
  std::unique_ptr<Channel> StartSound(const std::string& path);
  std::shared_ptr<const Sound> SoundAt(const std::string& resource);
  void Adopt(std::unique_ptr<Channel> channel);
  void ReportOnce(const std::string& key, const std::string& message);

  AudioSystem& m_audio;
  ChannelGroup& m_group;
  std::optional<EventBank> m_bank;
  bool m_bankRead = false;
  std::map<std::string, std::shared_ptr<const Sound>, std::less<>> m_sounds;  // null: unloadable
  std::map<std::string, std::size_t, std::less<>> m_nextSound;
  std::set<std::string, std::less<>> m_reported;
  std::vector<std::unique_ptr<Channel>> m_oneShots;
};

}  // namespace Quorvel::Engine
