/*
 * Resolves an event path to a description, picks its next sound, and starts that on the shared
 * group. Sounds are cached by resource path after the first load. One-shots and released instances
 * are held in one list until Update finds them ended, while other channels belong to their
 * EventInstance.
 */
#include "engine/audio/EventSystem.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Channel.h"
#include "engine/audio/ChannelGroup.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Quorvel::Engine {

EventSystem::EventSystem(AudioSystem& audio)
    : m_audio(audio), m_group(audio.GetChannelGroup(GroupName)) {}

EventSystem::~EventSystem() = default;

bool EventSystem::LoadBank(std::string_view json) {
  std::string error;
  auto bank = EventBank::Parse(json, error);
  if (!bank) {
    Log::Error("Event bank refused: " + error);
    return false;
  }
  m_bank = std::move(bank);
  // Keeps Describe from later loading the default bank over this one.
  m_bankRead = true;
  m_nextSound.clear();
  m_reported.clear();
  return true;
}

const EventDescription* EventSystem::Describe(std::string_view path) {
  if (!m_bankRead) {
    // Set before loading, so a missing or refused bank is tried only once.
    m_bankRead = true;
    if (const auto text = Resources::LoadText(BankResource)) {
      (void)LoadBank(*text);
    } else {
      Log::Error("The event bank \"" + std::string(BankResource) + "\" is missing; no event plays");
    }
  }
  const EventDescription* description = m_bank ? m_bank->Find(path) : nullptr;
  if (!description && m_bank) {
    ReportOnce(std::string(path), "Audio event \"" + std::string(path) + "\" is not in the bank");
  }
  return description;
}

std::shared_ptr<const Sound> EventSystem::SoundAt(const std::string& resource) {
  if (const auto it = m_sounds.find(resource); it != m_sounds.end()) return it->second;
  SoundResult loaded = m_audio.LoadSound(resource);
  if (!loaded) ReportOnce(resource, "Audio event sound cannot be loaded: " + loaded.error);
  // A failed load is stored as null too, so the resource is not loaded again at each play.
  return m_sounds.emplace(resource, std::move(loaded.sound)).first->second;
}

std::unique_ptr<Channel> EventSystem::StartSound(const std::string& path) {
  const EventDescription* description = Describe(path);
  if (!description || description->sounds.empty()) return nullptr;
  // The counter grows without being reset at the end of the list: with 3 sounds, a count of 4
  // picks index 1. It advances before loading, so a sound that fails is passed over next time.
  std::size_t& next = m_nextSound[path];
  const std::string& resource = description->sounds[next % description->sounds.size()];
  ++next;
  auto sound = SoundAt(resource);
  if (!sound) return nullptr;
  // Started paused so that volume and looping are in place before anything is heard.
  auto channel = m_audio.Play(std::move(sound), m_group, true);
  if (!channel) return nullptr;
  channel->SetVolume(description->volume);
  channel->SetLooping(description->loop);
  channel->SetPaused(false);
  return channel;
}

bool EventSystem::PlayOneShot(std::string_view path) {
  // Dropping ended one-shots first returns their sources before a new one is needed.
  Update();
  auto channel = StartSound(std::string(path));
  if (!channel) return false;
  m_oneShots.push_back(std::move(channel));
  return true;
}

EventInstance EventSystem::CreateInstance(std::string_view path) {
  if (!Describe(path)) return {};
  return EventInstance(*this, std::string(path));
}

void EventSystem::Update() {
  std::erase_if(m_oneShots, [](const auto& channel) { return !channel->IsPlaying(); });
}

void EventSystem::Adopt(std::unique_ptr<Channel> channel) {
  if (channel && channel->IsPlaying()) m_oneShots.push_back(std::move(channel));
}

void EventSystem::ReportOnce(const std::string& key, const std::string& message) {
  if (m_reported.insert(key).second) Log::Error(message);
}

}  // namespace Quorvel::Engine
