#pragma once
// Spectrum analyser over what a channel group is playing now. It reads the group's mono mix
// (ChannelGroup::MixRecent) when asked, so it costs nothing between reads. Main thread only;
// the unit must not outlive the group it is attached to.

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/FftWindow.h"

namespace Quorvel::Engine {

class ChannelGroup;

struct Spectrum {
  int numChannels = 0;      // 0 while the group sounds nothing, else 1: the group's mono mix
  int length = 0;           // bins: half the window size; bin k lies at k × rate / window size Hz
  std::vector<float> bins;  // linear magnitudes; a full-scale sine on a bin centre reads 1
};

class FftUnit {
 public:
  static constexpr int MinWindowSize = 128;
  static constexpr int MaxWindowSize = 8192;

  explicit FftUnit(FftWindow window = FftWindow::Hamming, int windowSize = 2048);
  ~FftUnit();
  FftUnit(const FftUnit&) = delete;
  FftUnit& operator=(const FftUnit&) = delete;

  FftWindow windowType() const { return m_windowType; }
  void SetWindowType(FftWindow window);
  int windowSize() const { return m_size; }
  // A power of two from 128 to 8192; any other size is refused (logged) and the old one kept.
  [[nodiscard]] bool SetWindowSize(int size);

  void Attach(const ChannelGroup& group) { m_group = &group; }
  void Detach() { m_group = nullptr; }

  // The spectrum of the attached group now; valid until the next call. With no group attached
  // or nothing sounding it has no channels.
  const Spectrum& GetSpectrum();
  // The spectrum of `samples` (exactly windowSize() of them), written into `out`.
  void Analyse(std::span<const float> samples, Spectrum& out);

 private:
  void Rebuild();

  FftWindow m_windowType;
  int m_size;
  std::vector<float> m_window;
  float m_windowGain = 1;
  struct Plan;
  std::unique_ptr<Plan> m_plan;
  std::vector<float> m_input;
  Spectrum m_spectrum;
  const ChannelGroup* m_group = nullptr;
};

}  // namespace Quorvel::Engine
