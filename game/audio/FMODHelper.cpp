/*
 * Plays one song through a channel that exists only while a song is open. Both loads run Release
 * and then Open, so a failed load leaves no channel, a length of 0 and IsPlaying false. IsPlaying
 * is a flag kept by these calls, not an answer from the audio system.
 */
#include "game/audio/FMODHelper.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Channel.h"
#include "game/core/Common.h"

namespace Quorvel {

FMODHelper::FMODHelper() {
  // The group is looked up once, so an audio system created later goes unnoticed and every load
  // answers false.
  if (Engine::AudioSystem::Exists()) {
    m_channelGroup = &Engine::AudioSystem::Current().GetChannelGroup(ChannelGroupName);
  }
}

// Defined here because the unique_ptr needs Channel to be a complete type.
FMODHelper::~FMODHelper() = default;

bool FMODHelper::LoadSound(const std::filesystem::path& clipPath, bool paused) {
  Release();
  if (!m_channelGroup) return false;
  return Open(Engine::AudioSystem::Current().CreateSoundFromFile(clipPath), paused);
}

bool FMODHelper::LoadSound(std::span<const std::byte> bytes) {
  Release();
  if (!m_channelGroup) return false;
  return Open(Engine::AudioSystem::Current().CreateSound(bytes, "song"), true);
}

bool FMODHelper::Open(Engine::SoundResult result, bool paused) {
  if (!result) {
    Common::LogErrorFormat("The song cannot be opened: {}", result.error);
    return false;
  }
  m_channel = Engine::AudioSystem::Current().Play(result.sound, *m_channelGroup, paused);
  if (!m_channel) return false;
  m_channel->SetLooping(true);
  SoundLength = m_channel->LengthMs();
  IsPlaying = !paused;
  return true;
}

void FMODHelper::Release() {
  m_channel.reset();
  SoundLength = 0;
  IsPlaying = false;
}

void FMODHelper::PlaySound(unsigned ms) { Resume(ms); }

void FMODHelper::Resume(unsigned ms) {
  if (!m_channel) return;
  // The position is set before the pause is lifted, so nothing is heard from the old place.
  m_channel->SetPositionMs(ms);
  m_channel->SetPaused(false);
  IsPlaying = true;
}

void FMODHelper::SetPaused(bool paused) {
  if (!m_channel) return;
  m_channel->SetPaused(paused);
  IsPlaying = !paused;
}

void FMODHelper::Stop() {
  if (m_channel) {
    m_channel->SetPositionMs(0);
    m_channel->SetPaused(true);
  }
  IsPlaying = false;
}

void FMODHelper::ChangeSpeed(float factor) {
  if (m_channel) m_channel->SetPitch(factor);
}

float FMODHelper::CurrentSongPosition() const {
  return m_channel ? static_cast<float>(m_channel->PositionMs()) : 0.0f;
}

}  // namespace Quorvel
