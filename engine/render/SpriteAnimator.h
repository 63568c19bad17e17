#pragma once
// Frame-by-frame animation of a sprite renderer, shaped like a skeletal animation runtime's
// state: named clips play on tracks, once or looping, with a queue of clips to follow. A skin is
// a named set of frames with a tint; clips index the current skin's frames, so one clip plays in
// every skin. The picture shown comes from the highest track that plays something; with nothing
// playing the last picture stays. Advances by the frame time in Update. Main thread only.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace Quorvel::Engine {

class SpriteRenderer;

struct SpriteClip {
  std::string name;
  std::vector<int> frames;  // indices into the skin's frames, in play order
  float frameRate = 12;     // frames a second
  bool loop = false;        // how it plays when a call does not say
};

struct SpriteSkin {
  std::string name;
  std::vector<std::shared_ptr<Sprite>> frames;  // empty: the animator's own frames
  Color tint{1, 1, 1, 1};
};

class SpriteAnimator : public Component {
 public:
  Ref<SpriteRenderer> target;
  std::vector<SpriteClip> clips;
  std::vector<SpriteSkin> skins;
  std::vector<std::shared_ptr<Sprite>> frames;  // for skins that bring none
  float timeScale = 1;

  // False, and the skin unchanged, for a name no skin has.
  bool SetSkin(std::string_view name);
  const std::string& skinName() const { return m_skin; }

  // Plays a clip on a track from its first frame and drops what was queued there. False, and
  // the track unchanged, for a name no clip has.
  bool SetAnimation(int track, std::string_view name, std::optional<bool> loop = {});
  // Queues a clip on a track: it starts when the entry before it ends (a looping entry at the
  // end of its current cycle), at once on an empty track.
  bool AddAnimation(int track, std::string_view name, std::optional<bool> loop = {});
  void ClearTrack(int track);
  void ClearTracks();

  // The clip playing on a track; empty when none.
  std::string_view CurrentAnimation(int track) const;
  // Index into the skin's frames of the picture shown; -1 before any clip played.
  int CurrentFrame() const { return m_shownFrame; }

  void Advance(float seconds);
  void Update() override;

 private:
  struct Entry {
    const SpriteClip* clip = nullptr;
    bool loop = false;
    float time = 0;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
  };

  const SpriteClip* FindClip(std::string_view name) const;
  const SpriteSkin* CurrentSkin() const;
  Track& TrackAt(int track);
  static void AdvanceTrack(Track& track, float seconds);
  void Show();

  std::vector<Track> m_tracks;
  std::string m_skin;
  int m_shownFrame = -1;
};

}  // namespace Quorvel::Engine
