/*
 * Passes volume and pause changes on to the registered channels, which combine them with their
 * own, and sums the recent samples of the audible ones.
 */
#include "engine/audio/ChannelGroup.h"

#include <algorithm>

#include "engine/audio/Channel.h"

namespace Quorvel::Engine {

ChannelGroup::ChannelGroup(std::string name, int sampleRate)
    : m_name(std::move(name)), m_sampleRate(sampleRate) {}

void ChannelGroup::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  for (Channel* channel : m_channels) channel->ApplyGain();
}

void ChannelGroup::SetPaused(bool paused) {
  m_paused = paused;
  for (Channel* channel : m_channels) channel->ApplyPause();
}

int ChannelGroup::MixRecent(std::span<float> out) const {
  // Cleared first because AddRecentSamples adds to what is already there.
  std::fill(out.begin(), out.end(), 0.0f);
  int mixed = 0;
  for (const Channel* channel : m_channels) {
    if (!channel->Audible()) continue;
    channel->AddRecentSamples(out, channel->Volume() * m_volume, m_sampleRate);
    ++mixed;
  }
  return mixed;
}

}  // namespace Quorvel::Engine
