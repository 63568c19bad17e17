/*
 * Plays named clips on numbered tracks and puts the resulting picture on the target
 * SpriteRenderer. Update scales the frame time for Advance, which moves every track on and then
 * calls Show; starting a clip or changing the skin calls Show too, so it is seen at once. Track
 * entries point into clips, so that list must not change while a track plays or queues from it.
 */
#include "engine/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvel::Engine {

namespace {

float Duration(const SpriteClip& clip) {
  // A zero duration counts as finished at once, so such a clip gives way to the next in the queue.
  if (clip.frameRate <= 0) return 0;
  return static_cast<float>(clip.frames.size()) / clip.frameRate;
}

}  // namespace

const SpriteClip* SpriteAnimator::FindClip(std::string_view name) const {
  auto it = std::find_if(clips.begin(), clips.end(),
                         [&](const SpriteClip& clip) { return clip.name == name; });
  return it == clips.end() ? nullptr : &*it;
}

const SpriteSkin* SpriteAnimator::CurrentSkin() const {
  auto it = std::find_if(skins.begin(), skins.end(),
                         [&](const SpriteSkin& skin) { return skin.name == m_skin; });
  return it == skins.end() ? nullptr : &*it;
}

SpriteAnimator::Track& SpriteAnimator::TrackAt(int track) {
  // Negative track numbers land on track 0 here, whereas ClearTrack and CurrentAnimation ignore
  // them.
  const auto index = static_cast<std::size_t>(std::max(track, 0));
  if (m_tracks.size() <= index) m_tracks.resize(index + 1);
  return m_tracks[index];
}

bool SpriteAnimator::SetSkin(std::string_view name) {
  auto it = std::find_if(skins.begin(), skins.end(),
                         [&](const SpriteSkin& skin) { return skin.name == name; });
  if (it == skins.end()) return false;
  m_skin = it->name;
  Show();
  return true;
}

bool SpriteAnimator::SetAnimation(int track, std::string_view name, std::optional<bool> loop) {
  const SpriteClip* clip = FindClip(name);
  if (!clip) return false;
  Track& t = TrackAt(track);
  t.queue.clear();
  t.current = Entry{clip, loop.value_or(clip->loop), 0};
  Show();
  return true;
}

bool SpriteAnimator::AddAnimation(int track, std::string_view name, std::optional<bool> loop) {
  const SpriteClip* clip = FindClip(name);
  if (!clip) return false;
  Track& t = TrackAt(track);
  const Entry entry{clip, loop.value_or(clip->loop), 0};
  if (t.current) {
    t.queue.push_back(entry);
  } else {
    t.current = entry;
    Show();
  }
  return true;
}

// Does not call Show, so the last picture stays until a later Show finds another track to display.
void SpriteAnimator::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size()) return;
  m_tracks[static_cast<std::size_t>(track)] = Track{};
}

void SpriteAnimator::ClearTracks() { m_tracks.clear(); }

std::string_view SpriteAnimator::CurrentAnimation(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size()) return {};
  const Track& t = m_tracks[static_cast<std::size_t>(track)];
  return t.current ? std::string_view(t.current->clip->name) : std::string_view();
}

void SpriteAnimator::AdvanceTrack(Track& track, float seconds) {
  // Loops because one long step can run through several short queued clips.
  while (track.current) {
    Entry& entry = *track.current;
    entry.time += seconds;
    const float duration = Duration(*entry.clip);
    if (entry.time < duration) return;
    // A waiting clip ends even a looping one, at the end of its current cycle.
    if (track.queue.empty()) {
      // A finished clip holds its last frame; a looping one starts its next cycle.
      if (entry.loop && duration > 0) entry.time = std::fmod(entry.time, duration);
      return;
    }
    // Time past the end carries over: 0.3 s added at 0.9 s of a 1 s clip starts the next one at
    // 0.2 s.
    seconds = entry.time - duration;
    track.current = track.queue.front();
    track.queue.pop_front();
  }
}

void SpriteAnimator::Advance(float seconds) {
  for (Track& track : m_tracks) AdvanceTrack(track, seconds);
  Show();
}

void SpriteAnimator::Update() { Advance(Time::deltaTime * timeScale); }

void SpriteAnimator::Show() {
  // The highest track with frames to show wins; empty ones fall through to those below.
  for (auto track = m_tracks.rbegin(); track != m_tracks.rend(); ++track) {
    if (!track->current || track->current->clip->frames.empty()) continue;
    const Entry& entry = *track->current;
    const auto& order = entry.clip->frames;
    const int last = static_cast<int>(order.size()) - 1;
    // At 10 frames per second, 0.25 s gives step 2, which picks the third entry of the clip's
    // frame order. Clamping makes a finished clip hold its last frame.
    const int step = static_cast<int>(std::floor(entry.time * entry.clip->frameRate));
    m_shownFrame = order[static_cast<std::size_t>(std::clamp(step, 0, last))];
    break;
  }
  SpriteRenderer* renderer = target.Get();
  const SpriteSkin* skin = CurrentSkin();
  if (!renderer) return;
  if (skin) renderer->color = skin->tint;
  // A skin without pictures of its own only tints the shared frames.
  const auto& pictures = skin && !skin->frames.empty() ? skin->frames : frames;
  // An index outside the list leaves the renderer's present sprite alone.
  if (m_shownFrame >= 0 && static_cast<std::size_t>(m_shownFrame) < pictures.size()) {
    renderer->sprite = pictures[static_cast<std::size_t>(m_shownFrame)];
  }
}

}  // namespace Quorvel::Engine
