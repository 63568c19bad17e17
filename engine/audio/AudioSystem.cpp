/*
 * Opens an OpenAL device, turns OGG or PCM data into sound buffers and starts channels on them in
 * named groups. Files, resources and OGG bytes all end in the PCM overload of CreateSound, which
 * uploads the samples; Play then gives a sound a source of its own. If the default output cannot
 * be opened, a loopback device takes over, and its sound is mixed only when Render or Advance asks
 * for it. Failures come back as a null sound with a message, or as a null channel. Channels must
 * be destroyed before the system.
 */
#include "engine/audio/AudioSystem.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/Channel.h"
#include "engine/audio/ChannelGroup.h"
#include "engine/audio/EventSystem.h"
#include "engine/audio/OggDecoder.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Quorvel::Engine {

namespace {
// The most recently constructed system, or null; Exists tells whether Current may be called.
AudioSystem* g_current = nullptr;

constexpr std::size_t RenderChunkFrames = 4096;
}  // namespace

// The OpenAL device and its one context; closing in the reverse order of opening.
struct AudioSystem::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;

  // Also cleans up after an open that failed halfway, since either field may still be null. The
  // context is released as current before it is destroyed, and the device closes last because the
  // context belongs to it.
  ~Device() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  bool OpenDefault() {
    device = alcOpenDevice(nullptr);
    if (!device) return false;
    context = alcCreateContext(device, nullptr);
    return context && alcMakeContextCurrent(context);
  }

  bool OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return false;
    // The format is checked before the context is made; Render relies on it being stereo float.
    if (!alcIsRenderFormatSupportedSOFT(device, LoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
      return false;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackRate,
                                 0};
    context = alcCreateContext(device, attributes);
    loopback = true;
    return context && alcMakeContextCurrent(context);
  }

  int Frequency() const {
    // Starts from LoopbackRate so that a failed query still returns a usable rate.
    ALCint rate = LoopbackRate;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return rate;
  }
};

AudioSystem::AudioSystem(AudioOutput output) : m_output(output) {
  if (g_current != nullptr) {
    Log::Error("A second AudioSystem was created: keep one for the whole process");
  }
  g_current = this;
  if (output == AudioOutput::Default) {
    m_device = std::make_unique<Device>();
    if (!m_device->OpenDefault()) {
      Log::Warning("No audio output device could be opened; sound is mixed into memory instead");
      m_output = AudioOutput::Null;
    }
  }
  // Tests m_output rather than the argument, so it serves both a requested loopback and the
  // fallback above. Replacing m_device closes whatever the failed attempt had opened.
  if (m_output == AudioOutput::Null) {
    m_device = std::make_unique<Device>();
    if (!m_device->OpenLoopback()) {
      Log::Error("OpenAL Soft's loopback device is not available; nothing will sound");
      m_device.reset();
    }
  }
  // The rate must be known before groups are created, because each group is given it.
  if (m_device) m_sampleRate = m_device->Frequency();
  m_events = std::make_unique<EventSystem>(*this);
}

AudioSystem::~AudioSystem() {
  // Teardown order matters: events go while groups and device still exist, and the device goes
  // last because sources and buffers need its context.
  m_events.reset();
  for (const auto& [name, group] : m_groups) {
    if (group->ChannelCount() > 0) {
      Log::Error("Channel group \"" + name +
                 "\" still has channels as the AudioSystem closes: destroy them first");
    }
  }
  m_groups.clear();
  m_device.reset();
  // Only clears the pointer if it is still this system's, so a newer one stays current.
  if (g_current == this) g_current = nullptr;
}

AudioSystem& AudioSystem::Current() { return *g_current; }
bool AudioSystem::Exists() { return g_current != nullptr; }

bool AudioSystem::IsAvailable() const { return m_device != nullptr; }

void AudioSystem::Render(std::span<float> out) {
  if (!m_device || !m_device->loopback) {
    Log::Error("AudioSystem::Render needs the loopback device: create it with AudioOutput::Null");
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  // The span holds interleaved left and right samples, so its size is twice the number of frames.
  alcRenderSamplesSOFT(m_device->device, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

void AudioSystem::Advance(double seconds) {
  // Written as !(seconds > 0) so that NaN is rejected along with zero and negative times. A real
  // output device plays by itself and needs no advancing.
  if (!m_device || !m_device->loopback || !(seconds > 0)) return;
  // The fraction of a frame is carried over so that rounding does not build up. At 44100 Hz, steps
  // of 1/120 s are 367.5 frames each: the first mixes 367 and keeps 0.5, the second mixes 368.
  m_pendingFrames += seconds * m_sampleRate;
  auto frames = static_cast<std::size_t>(m_pendingFrames);
  m_pendingFrames -= static_cast<double>(frames);
  m_scratch.resize(2 * RenderChunkFrames);
  while (frames > 0) {
    // Long steps are mixed in pieces to bound the scratch buffer: 10000 frames become 4096, 4096
    // and 1808. The mixed samples are discarded; the point is to move the sources forward.
    const std::size_t n = std::min(frames, RenderChunkFrames);
    Render(std::span(m_scratch).first(2 * n));
    frames -= n;
  }
}

SoundResult AudioSystem::CreateSound(std::span<const std::byte> oggBytes, std::string name) {
  DecodeResult decoded = DecodeOgg(oggBytes);
  if (!decoded.pcm) return {nullptr, name + ": " + decoded.error};
  return CreateSound(*decoded.pcm, std::move(name));
}

SoundResult AudioSystem::CreateSound(const PcmData& pcm, std::string name) {
  if (!m_device) return {nullptr, name + ": no audio device"};
  if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frames() == 0 || pcm.sampleRate <= 0) {
    return {nullptr, name + ": needs mono or stereo samples at a positive rate"};
  }
  // OpenAL keeps an error until it is read, so an old one is cleared here; otherwise it would be
  // taken for a failure of this upload.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)),
               pcm.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return {nullptr, name + ": OpenAL refused the samples (out of memory?)"};
  }
  return {std::shared_ptr<const Sound>(new Sound(buffer, pcm, std::move(name))), {}};
}

SoundResult AudioSystem::CreateSoundFromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, file.string() + ": cannot be read"};
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return CreateSound(std::as_bytes(std::span(chars)), file.string());
}

SoundResult AudioSystem::LoadSound(std::string_view resourcePath) {
  const auto bytes = Resources::LoadBytes(resourcePath, {".ogg"});
  if (!bytes) return {nullptr, std::string(resourcePath) + ": no such resource"};
  return CreateSound(*bytes, std::string(resourcePath));
}

// Creates the group on first request and returns the same one afterwards. The map holds pointers,
// so the reference stays valid when more groups are added, until the system is destroyed.
ChannelGroup& AudioSystem::GetChannelGroup(std::string_view name) {
  auto it = m_groups.find(name);
  if (it == m_groups.end()) {
    it = m_groups
             .emplace(std::string(name), std::unique_ptr<ChannelGroup>(
                                             new ChannelGroup(std::string(name), m_sampleRate)))
             .first;
  }
  return *it->second;
}

// Returns null when there is no sound, no device or no free source, so callers must check the
// result.
std::unique_ptr<Channel> AudioSystem::Play(std::shared_ptr<const Sound> sound, ChannelGroup& group,
                                           bool paused) {
  if (!sound || !m_device) return nullptr;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("No OpenAL source left for \"" + sound->name() + "\"; it does not play");
    return nullptr;
  }
  return std::unique_ptr<Channel>(new Channel(source, std::move(sound), group, paused));
}

}  // namespace Quorvel::Engine
