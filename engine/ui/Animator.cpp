/*
 * Runs one current clip, remembered by name, and writes its sampled tracks onto the object and its
 * descendants. Restart rewinds and applies time 0 at once, so the first pose shows without waiting
 * for Update. Update then advances the time and passes it to Apply, which writes the values. Stop
 * only clears the playing flag, leaving time and pose as they were.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Quorvel::Engine {

namespace {
// Only the first kind found is changed: with a CanvasGroup present, a graphic on the same object
// keeps its own alpha.
void SetAlpha(GameObject& target, float alpha) {
  if (auto* group = target.GetComponent<CanvasGroup>()) {
    group->alpha = alpha;
  } else if (auto* graphic = target.GetComponent<Graphic>()) {
    graphic->color.a = alpha;
  } else if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
    sprite->color.a = alpha;
  }
}
}  // namespace

const AnimationClip* Animator::FindClip(const std::string& name) const {
  for (const AnimationClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

void Animator::Play(const std::string& name) {
  if (IsPlaying(name)) return;
  Restart(name);
}

void Animator::Restart(const std::string& name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) {
    Log::Warning("Animator on '" + gameObject().name + "': no clip named '" + name + "'");
    return;
  }
  m_current = name;
  m_time = 0;
  m_playing = true;
  Apply(*clip, 0);
}

void Animator::Stop() { m_playing = false; }

void Animator::OnEnable() {
  if (!defaultClip.empty()) Restart(defaultClip);
}

void Animator::Update() {
  if (!m_playing) return;
  const AnimationClip* clip = FindClip(m_current);
  // A clip removed while playing ends playback without reporting clipFinished.
  if (!clip) {
    m_playing = false;
    return;
  }
  m_time += Time::deltaTime * speed;
  if (m_time < clip->length) {
    Apply(*clip, m_time);
    return;
  }
  if (clip->loop && clip->length > 0) {
    // Keeps the overshoot so loops stay in step: length 1 and time 1.25 continue at 0.25.
    m_time = std::fmod(m_time, clip->length);
    Apply(*clip, m_time);
    return;
  }
  // A frame may step past the end, so the time is pulled back for the final pose.
  m_time = clip->length;
  Apply(*clip, m_time);
  m_playing = false;
  // The flag is cleared and the name copied before the call, so a listener can start another clip,
  // which overwrites m_current, without its start being undone.
  const std::string finished = m_current;
  clipFinished.Invoke(finished);
}

void Animator::Apply(const AnimationClip& clip, float time) {
  for (const AnimationTrack& track : clip.tracks) {
    Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
    if (!target) continue;
    const Vector3 v = track.Evaluate(time);
    switch (track.property) {
      case AnimatedProperty::LocalPosition:
        target->SetLocalPosition(v);
        break;
      case AnimatedProperty::LocalScale:
        target->SetLocalScale(v);
        break;
      case AnimatedProperty::LocalEulerAngles:
        target->SetLocalEulerAngles(v);
        break;
      case AnimatedProperty::Alpha:
        SetAlpha(target->gameObject(), v.x);
        break;
      case AnimatedProperty::Active:
        target->gameObject().SetActive(v.x >= 0.5f);
        break;
    }
  }
}

}  // namespace Quorvel::Engine
