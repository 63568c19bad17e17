#pragma once
// The audio system's part of the frame: frees one-shots that have ended and, on the loopback
// device, mixes as much sound as the frame lasted, so song positions follow game time exactly
// in headless runs. Attach it to the Dispatch stage, before components read positions.

#include "engine/core/Runtime.h"

namespace Quorvel::Engine {

class AudioSystem;

class AudioFrameSystem : public FrameSystem {
 public:
  explicit AudioFrameSystem(AudioSystem& audio) : m_audio(audio) {}
  void Step(float dt) override;

 private:
  AudioSystem& m_audio;
};

}  // namespace Quorvel::Engine
