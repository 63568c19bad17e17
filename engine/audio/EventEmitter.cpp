/*
 * Creates its event instance on the first Play and reuses it, so playing again restarts the sound.
 */
#include "engine/audio/EventEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvel::Engine {

void EventEmitter::Play() {
  if (!AudioSystem::Exists()) {
    if (!m_reportedNoAudio) {
      Log::Error("EventEmitter on \"" + gameObject().name +
                 "\" cannot play: create an AudioSystem first (AudioOutput::Null in tests)");
    }
    m_reportedNoAudio = true;
    return;
  }
  // A changed path replaces the instance, which stops the old sound; an unknown path leaves it
  // invalid, so the next Play looks it up again.
  if (!m_instance.valid() || m_instance.path() != Event) {
    m_instance = AudioSystem::Current().Events().CreateInstance(Event);
  }
  m_instance.Start();
}

void EventEmitter::Stop() { m_instance.Stop(); }

}  // namespace Quorvel::Engine
