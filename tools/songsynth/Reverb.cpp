/*
 * Adds a reverberated copy of a send buffer to an output buffer, one side at a time. Each side
 * mixes the send to mono, runs it through the combs side by side, sums them and passes the sum
 * through the all-pass chain. Filters are built anew for each call, so no tail carries over from
 * one call to the next.
 */
#include "tools/songsynth/Reverb.h"

#include <array>

namespace Quorvel::SongSynth {

namespace {

// Delay lengths are in samples at 44100 Hz; Scaled keeps their duration at other rates, so 1116
// becomes 1214 at 48000 Hz.
constexpr std::array<int, 8> CombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> AllPassLengths{556, 441, 341, 225};
constexpr int StereoSpread = 23;
constexpr float InputGain = 0.015f;

int Scaled(int length, int rate) { return length * rate / 44100; }

class Comb {
 public:
  Comb(int length, float feedback, float damping)
      : m_line(static_cast<std::size_t>(length)), m_feedback(feedback), m_damping(damping) {}
  // The output is the sample written one line length ago. Its low-passed copy in m_store is fed
  // back, so the highs fade a little more on each pass.
  float Process(float x) {
    const float y = m_line[m_at];
    m_store = y * (1 - m_damping) + m_store * m_damping;
    m_line[m_at] = x + m_store * m_feedback;
    m_at = (m_at + 1) % m_line.size();
    return y;
  }

 private:
  std::vector<float> m_line;
  std::size_t m_at = 0;
  float m_feedback, m_damping, m_store = 0;
};

class AllPass {
 public:
  explicit AllPass(int length) : m_line(static_cast<std::size_t>(length)) {}
  float Process(float x) {
    // The slot must be read before it is overwritten, which makes the delay exactly one line
    // length.
    const float delayed = m_line[m_at];
    m_line[m_at] = x + delayed * 0.5f;
    m_at = (m_at + 1) % m_line.size();
    return delayed - x;
  }

 private:
  std::vector<float> m_line;
  std::size_t m_at = 0;
};

void AddSide(const StereoBuffer& send, const ReverbSettings& settings, int spread, float level,
             std::vector<float>& out) {
  const int rate = send.sampleRate;
  // Maps room size 0..1 to a feedback of 0.7..0.98, and the default 0.8 to 0.924. It has to stay
  // below 1 for the tail to die away.
  const float feedback = settings.roomSize * 0.28f + 0.7f;
  const float damping = settings.damping * 0.4f;
  std::vector<Comb> combs;
  for (int length : CombLengths)
    combs.emplace_back(Scaled(length + spread, rate), feedback, damping);
  std::vector<AllPass> allPasses;
  for (int length : AllPassLengths) allPasses.emplace_back(Scaled(length + spread, rate));
  for (std::size_t n = 0; n < send.frames(); ++n) {
    const float x = (send.left[n] + send.right[n]) * InputGain;
    float y = 0;
    for (Comb& comb : combs) y += comb.Process(x);
    for (AllPass& allPass : allPasses) y = allPass.Process(y);
    // Adds to what is there, and writes only as many frames as the send has: room for the tail
    // must already be in the send's length.
    out[n] += y * level;
  }
}

}  // namespace

void AddReverb(const StereoBuffer& send, const ReverbSettings& settings, float level,
               StereoBuffer& out) {
  AddSide(send, settings, 0, level, out.left);
  // Both sides hear the same mono input; the longer delay lines alone make the right side differ.
  AddSide(send, settings, StereoSpread, level, out.right);
}

}  // namespace Quorvel::SongSynth
