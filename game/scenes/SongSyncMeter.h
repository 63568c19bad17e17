#pragma once
// How well the song and the road stay together during one game. The offset is the song
// position minus the road clock (less the lead-in) in the first frame after the song started;
// the drift is the largest departure from that offset seen while the song played on.

#include <algorithm>
#include <cmath>

namespace Quorvel::Tarvona {

class SongSyncMeter {
 public:
  // Once per frame, after the frame: whether the song is playing and the two clocks in seconds.
  void Sample(bool songPlaying, float songTime, float roadTime) {
    if (!songPlaying) {
      m_playingFrames = 0;
      return;
    }
    // The frame that starts the song has not played any of it yet.
    if (++m_playingFrames < 2) return;
    const float offset = songTime - roadTime;
    if (!m_measured) {
      m_offset = offset;
      m_measured = true;
      return;
    }
    m_drift = std::max(m_drift, std::fabs(offset - m_offset));
  }

  bool measured() const { return m_measured; }
  float offsetMs() const { return m_offset * 1000.0f; }
  float driftMs() const { return m_drift * 1000.0f; }

 private:
  int m_playingFrames = 0;
  bool m_measured = false;
  float m_offset = 0;
  float m_drift = 0;
};

}  // namespace Quorvel::Tarvona
