/*
 * Copies the group's recent mix into a buffer, weights it with the window, runs a real FFT and
 * scales the magnitudes. The window, its sum, the FFT plan and the input buffer all depend on the
 * size, so Rebuild replaces them together. GetSpectrum reuses one Spectrum, which the next call
 * overwrites.
 */
#include "engine/audio/FftUnit.h"

#include <kissfft/kiss_fftr.h>

#include <cmath>
#include <numeric>
#include <string>

#include "engine/audio/ChannelGroup.h"
#include "engine/core/Log.h"

namespace Quorvel::Engine {

// Owns the kissfft state and its work buffers. A real transform of n samples yields n / 2 + 1
// complex values, hence the output size.
struct FftUnit::Plan {
  explicit Plan(int size)
      : config(kiss_fftr_alloc(size, 0, nullptr, nullptr)),
        weighted(static_cast<std::size_t>(size)),
        output(static_cast<std::size_t>(size / 2 + 1)) {}
  ~Plan() { kiss_fftr_free(config); }
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;

  kiss_fftr_cfg config;
  std::vector<kiss_fft_scalar> weighted;
  std::vector<kiss_fft_cpx> output;
};

FftUnit::FftUnit(FftWindow window, int windowSize) : m_windowType(window), m_size(2048) {
  // A refused size leaves m_size at 2048 with nothing built yet, so Rebuild has to run here.
  if (!SetWindowSize(windowSize)) Rebuild();
}

FftUnit::~FftUnit() = default;

void FftUnit::SetWindowType(FftWindow window) {
  m_windowType = window;
  Rebuild();
}

bool FftUnit::SetWindowSize(int size) {
  const bool powerOfTwo = size > 0 && (size & (size - 1)) == 0;
  if (!powerOfTwo || size < MinWindowSize || size > MaxWindowSize) {
    Log::Error("FFT window size " + std::to_string(size) +
               " refused: use a power of two from 128 to 8192");
    return false;
  }
  m_size = size;
  Rebuild();
  return true;
}

void FftUnit::Rebuild() {
  m_window = MakeWindow(m_windowType, m_size);
  m_windowGain = std::accumulate(m_window.begin(), m_window.end(), 0.0f);
  m_plan = std::make_unique<Plan>(m_size);
  m_input.assign(static_cast<std::size_t>(m_size), 0.0f);
}

const Spectrum& FftUnit::GetSpectrum() {
  const int mixed = m_group ? m_group->MixRecent(m_input) : 0;
  if (mixed == 0) {
    m_spectrum.numChannels = 0;
    m_spectrum.length = 0;
    m_spectrum.bins.clear();
    return m_spectrum;
  }
  Analyse(m_input, m_spectrum);
  return m_spectrum;
}

void FftUnit::Analyse(std::span<const float> samples, Spectrum& out) {
  const auto n = static_cast<std::size_t>(m_size);
  for (std::size_t i = 0; i < n; ++i) {
    // Missing samples count as silence, and samples beyond the window size are ignored.
    m_plan->weighted[i] = i < samples.size() ? samples[i] * m_window[i] : 0.0f;
  }
  kiss_fftr(m_plan->config, m_plan->weighted.data(), m_plan->output.data());
  out.numChannels = 1;
  out.length = m_size / 2;
  // The last of the n / 2 + 1 outputs, at half the sample rate, is left out.
  out.bins.resize(n / 2);
  // Twice the magnitude over the window's sum: a sine's energy is split over ± frequencies.
  const float scale = 2.0f / m_windowGain;
  for (std::size_t k = 0; k < n / 2; ++k) {
    const float re = m_plan->output[k].r;
    const float im = m_plan->output[k].i;
    out.bins[k] = std::sqrt(re * re + im * im) * scale;
  }
}

}  // namespace Quorvel::Engine
