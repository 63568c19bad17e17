/*
 * Keeps a list of emitters for each event path and plays an effect on the first idle one. Only
 * paths entered by Preload can be played. Lists grow but never shrink, so an index returned by
 * PlaySound remains a valid id for StopSound.
 */
#include "game/audio/SoundIngameController.h"

#include "engine/audio/EventEmitter.h"
#include "engine/core/GameObject.h"

namespace Quorvel {

void SoundIngameController::Awake() { Preload(); }

void SoundIngameController::Preload() {
  for (const SoundIngameData& data : m_listSound) {
    if (data.Event.empty()) continue;
    // The entry is made even when NumberPreload is 0, so the path is known and its first emitter
    // can be created on demand. An event listed twice adds to the same list, and its last growth
    // flag wins.
    auto& emitters = m_dictEventEmitter[data.Event];
    for (int i = 0; i < data.NumberPreload; ++i) emitters.emplace_back(CreateEmitter(data.Event));
    m_dicAllowInstantiateMore[data.Event] = data.AllowInstantiateMore;
  }
}

Engine::EventEmitter* SoundIngameController::CreateEmitter(const std::string& path) {
  auto* object = Engine::GameObject::Create(SFX_NAME, &transform());
  auto* emitter = object->AddComponent<Engine::EventEmitter>();
  emitter->Event = path;
  return emitter;
}

int SoundIngameController::PlaySound(const std::string& path) {
  auto found = m_dictEventEmitter.find(path);
  if (found == m_dictEventEmitter.end()) return -1;
  auto& emitters = found->second;
  for (std::size_t i = 0; i < emitters.size(); ++i) {
    Engine::EventEmitter* emitter = emitters[i].Get();
    // A destroyed emitter is passed over but keeps its slot, so the ids after it do not shift.
    if (emitter && !emitter->IsPlaying()) {
      emitter->Play();
      return static_cast<int>(i);
    }
  }
  if (!m_dicAllowInstantiateMore[path]) return -1;
  Engine::EventEmitter* emitter = CreateEmitter(path);
  emitter->Play();
  emitters.emplace_back(emitter);
  return static_cast<int>(emitters.size()) - 1;
}

bool SoundIngameController::StopSound(const std::string& path, int id, bool stopAll) {
  auto found = m_dictEventEmitter.find(path);
  if (found == m_dictEventEmitter.end()) return false;
  auto& emitters = found->second;
  if (stopAll) {
    for (const auto& ref : emitters) {
      if (Engine::EventEmitter* emitter = ref.Get()) emitter->Stop();
    }
    return true;
  }
  if (id < 0 || id >= static_cast<int>(emitters.size())) return false;
  if (Engine::EventEmitter* emitter = emitters[static_cast<std::size_t>(id)].Get()) emitter->Stop();
  return true;
}

std::size_t SoundIngameController::EmitterCount(const std::string& path) const {
  auto found = m_dictEventEmitter.find(path);
  return found == m_dictEventEmitter.end() ? 0 : found->second.size();
}

}  // namespace Quorvel
