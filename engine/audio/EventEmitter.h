#pragma once
// A component that plays one event from its object. Events are not placed in space, so the
// object gives the sound its lifetime only: it stops when the object is disabled or destroyed
// (a pooled emitter goes silent when it returns to the pool). Needs an AudioSystem.

#include <string>

#include "engine/audio/EventInstance.h"
#include "engine/core/Component.h"

namespace Quorvel::Engine {

class EventEmitter : public Component {
 public:
  std::string Event;  // the event path; may change between plays

  void Play();
  void Stop();
  bool IsPlaying() const { return m_instance.IsPlaying(); }

  void OnDisable() override { Stop(); }

 private:
  EventInstance m_instance;
  bool m_reportedNoAudio = false;
};

}  // namespace Quorvel::Engine
