/*
 * Holds an event path and at most one channel, and asks the EventSystem for a new channel at each
 * start. A null system marks the empty state, which moving from an instance or releasing it also
 * produces.
 */
#include "engine/audio/EventInstance.h"

#include <utility>

#include "engine/audio/Channel.h"
#include "engine/audio/EventSystem.h"

namespace Quorvel::Engine {

EventInstance::EventInstance() = default;
EventInstance::~EventInstance() = default;

EventInstance::EventInstance(EventInstance&& other) noexcept
    : m_system(std::exchange(other.m_system, nullptr)),
      m_path(std::move(other.m_path)),
      m_channel(std::move(other.m_channel)) {}

EventInstance& EventInstance::operator=(EventInstance&& other) noexcept {
  m_system = std::exchange(other.m_system, nullptr);
  m_path = std::move(other.m_path);
  m_channel = std::move(other.m_channel);
  return *this;
}

EventInstance::EventInstance(EventSystem& system, std::string path)
    : m_system(&system), m_path(std::move(path)) {}

void EventInstance::Start() {
  if (!m_system) return;
  // The old channel goes first, so its source is freed before another is requested.
  m_channel.reset();
  m_channel = m_system->StartSound(m_path);
}

void EventInstance::Stop() {
  if (m_channel) m_channel->Stop();
}

void EventInstance::Release() {
  // Adopt keeps the channel only if it is still playing; otherwise the channel is destroyed on the
  // spot.
  if (m_system) m_system->Adopt(std::move(m_channel));
  m_channel.reset();
  m_system = nullptr;
  m_path.clear();
}

bool EventInstance::IsPlaying() const { return m_channel && m_channel->IsPlaying(); }

}  // namespace Quorvel::Engine
