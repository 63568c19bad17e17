/*
 * Filters one signal sample by sample: Set derives the coefficients, Process advances two
 * integrators and picks an output. Set leaves the integrator state alone, so the cutoff can move
 * mid-note; separate signals need separate instances.
 */
#pragma once
// State-variable filter (trapezoidal integration): stable while its cutoff moves, which the
// filter envelopes of basses and plucks need.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/songsynth/Patch.h"

namespace Quorvel::SongSynth {

class StateVariableFilter {
 public:
  void Set(float cutoffHz, float q, int sampleRate) {
    // The tangent below blows up at half the sample rate, so the cutoff stops short of it: 19845
    // Hz at 44100.
    const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * static_cast<float>(sampleRate));
    m_g = std::tan(std::numbers::pi_v<float> * fc / static_cast<float>(sampleRate));
    // Damping is the inverse of q; the floor keeps it at 20 or less.
    m_k = 1.0f / std::max(q, 0.05f);
    m_a1 = 1.0f / (1.0f + m_g * (m_g + m_k));
  }

  float Process(float x, FilterType type) {
    const float v3 = x - m_ic2;
    const float v1 = m_a1 * (m_ic1 + m_g * v3);
    const float v2 = m_ic2 + m_g * v1;
    m_ic1 = 2 * v1 - m_ic1;
    m_ic2 = 2 * v2 - m_ic2;
    switch (type) {
      case FilterType::LowPass:
        return v2;
      case FilterType::HighPass:
        return x - m_k * v1 - v2;
      case FilterType::BandPass:
        // Not normalised: the gain at the cutoff equals q.
        return v1;
      case FilterType::None:
        break;
    }
    return x;
  }

 private:
  float m_g = 0, m_k = 1, m_a1 = 1;
  float m_ic1 = 0, m_ic2 = 0;
};

}  // namespace Quorvel::SongSynth
