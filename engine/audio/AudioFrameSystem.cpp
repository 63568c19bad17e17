/*
 * Advances the audio by the frame's time first, then updates its events.
 */
#include "engine/audio/AudioFrameSystem.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/EventSystem.h"

namespace Quorvel::Engine {

void AudioFrameSystem::Step(float dt) {
  m_audio.Advance(dt);
  m_audio.Events().Update();
}

}  // namespace Quorvel::Engine
