#pragma once
// Plays named clips on its object and its descendants: positions, scales, rotations, opacity
// (of a CanvasGroup, else a UI graphic, else a sprite renderer) and active flags. One clip
// plays at a time; a clip that does not loop holds its last frame, stops, and reports itself
// through clipFinished. Time advances in Update by the frame time times `speed`.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/AnimationClip.h"

namespace Quorvel::Engine {

class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  // Restarted each time the animator becomes active, when not empty.
  std::string defaultClip;
  float speed = 1;
  Delegate<const std::string&> clipFinished;

  // Starts the clip from its beginning, unless it is the one already playing.
  void Play(const std::string& name);
  // Starts the clip from its beginning in every case.
  void Restart(const std::string& name);
  // Stops where it is; the animated values keep their current state.
  void Stop();

  bool IsPlaying() const { return m_playing; }
  bool IsPlaying(const std::string& name) const { return m_playing && m_current == name; }
  const std::string& currentClip() const { return m_current; }
  float time() const { return m_time; }
  const AnimationClip* FindClip(const std::string& name) const;

  void OnEnable() override;
  void Update() override;

 private:
  void Apply(const AnimationClip& clip, float time);

  std::string m_current;
  float m_time = 0;
  bool m_playing = false;
};

}  // namespace Quorvel::Engine
