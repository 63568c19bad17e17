/*
 * Synthesises one note of a patch as stereo samples, layer by layer, mixing them into one buffer.
 * RenderVoice sizes that buffer for the longest-lasting layer and passes it to RenderLayer with a
 * single random generator seeded once. For each unison copy of a layer, RenderLayer builds fresh
 * oscillator, filter and envelope state and runs it sample by sample: wave, filter, envelope, then
 * pan. The layers draw from the generator in turn, so the order of layers and draws is part of
 * what makes a seed repeat its sound.
 */
#include "tools/songsynth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "tools/songsynth/Filter.h"
#include "tools/songsynth/Rng.h"

namespace Quorvel::SongSynth {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr int ControlInterval = 16;  // samples between filter coefficient updates
constexpr double EndFadeSeconds = 0.004;

// Sine of a phase in cycles, from a table: a libm sine per sample would take most of the render.
class SineTable {
 public:
  static const SineTable& Get() {
    static const SineTable table;
    return table;
  }
  float operator()(double cycles) const {
    // The cast truncates towards zero, so a negative phase, which frequency modulation can
    // produce, leaves a negative fraction: -0.25 gives -1024, and the next line wraps it to 3072.
    double at = (cycles - static_cast<double>(static_cast<long long>(cycles))) * Size;
    if (at < 0) at += Size;
    const auto i = std::min(static_cast<std::size_t>(at), Size - 1);  // at may round up to Size
    const auto frac = static_cast<float>(at - static_cast<double>(i));
    return m_values[i] + (m_values[i + 1] - m_values[i]) * frac;
  }

 private:
  static constexpr std::size_t Size = 4096;
  SineTable() : m_values(Size + 1) {
    for (std::size_t i = 0; i <= Size; ++i) {
      m_values[i] = static_cast<float>(std::sin(TwoPi * static_cast<double>(i) / Size));
    }
  }
  std::vector<float> m_values;
};

// Advances a phase in cycles and keeps it in [0, 1).
void Advance(double& phase, double cycles) {
  phase += cycles;
  while (phase >= 1) phase -= 1;
}

// Band-limited step correction, so saws and squares do not alias into hiss at high notes.
float PolyBlep(double t, double dt) {
  // `t` is the phase since the jump and `dt` the phase step per sample. The result climbs from 0
  // to 1 just before the jump and from -1 back to 0 just after it, so a saw, which subtracts it,
  // meets at 0 from both sides.
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1);
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return static_cast<float>(t * t + t + t + 1);
  }
  return 0;
}

// Karplus-Strong string: a noise burst circulating in a damped delay line one period long.
class PluckString {
 public:
  PluckString(double hz, int rate, float damping, Rng& rng) {
    m_delay = std::max(2.0, rate / hz - 0.5);  // the averaging adds half a sample
    // At 48000 Hz a 480 Hz string has a delay of 99.5 and a line of 102 samples, so both
    // interpolated reads, 100 and 99 samples back, fit in the ring.
    m_line.resize(static_cast<std::size_t>(m_delay) + 3);
    for (float& s : m_line) s = rng.Bipolar();
    // Applied once per trip round the line, from 0.9995 at damping 0 to 0.9795 at damping 1. High
    // notes make more trips per second and so die away sooner.
    m_loss = 0.9995f - 0.02f * damping * damping;
  }
  float Next() {
    const std::size_t size = m_line.size();
    double readAt = static_cast<double>(m_write) - m_delay;
    while (readAt < 0) readAt += static_cast<double>(size);
    const auto i0 = static_cast<std::size_t>(readAt) % size;
    const auto i1 = (i0 + 1) % size;
    const auto frac = static_cast<float>(readAt - std::floor(readAt));
    const float y = m_line[i0] + (m_line[i1] - m_line[i0]) * frac;
    m_line[m_write] = 0.5f * (y + m_previous) * m_loss;
    m_previous = y;
    m_write = (m_write + 1) % size;
    return y;
  }

 private:
  std::vector<float> m_line;
  double m_delay;
  std::size_t m_write = 0;
  float m_previous = 0;
  float m_loss;
};

// How long the envelope is held: a note without sustain has died out after its decay.
double HeldSeconds(const Envelope& e, const NoteSpec& note) {
  // The runner's time constant is a third of the decay, so two decay times are six constants and
  // leave about 0.25% of the peak.
  return e.sustain <= 0 ? std::min<double>(note.duration, e.attack + 2 * e.decay) : note.duration;
}

// Attack, decay to sustain and release, advanced one sample at a time (exponential segments
// by multiplication: a per-sample exp would dominate the render time).
class EnvelopeRunner {
 public:
  // The attack lasts at least one sample, so an attack of 0 reaches full level at once instead of
  // dividing by zero. Decay and release cover about 95% of their way within the stated time, being
  // three time constants long.
  EnvelopeRunner(const Envelope& e, double held, int rate)
      : m_attackStep(1.0 / std::max(1.0, static_cast<double>(e.attack) * rate)),
        m_sustain(e.sustain),
        m_decayFactor(Factor(e.decay / 3, rate)),
        m_releaseFactor(Factor(e.release / 3, rate)),
        m_heldSamples(static_cast<std::size_t>(held * rate)) {}

  float Next() {
    if (m_n++ >= m_heldSamples) {
      m_releaseLevel *= m_releaseFactor;
      return static_cast<float>(m_releaseLevel);
    }
    if (m_attack < 1) {
      m_attack = std::min(1.0, m_attack + m_attackStep);
      m_level = m_attack;
    } else {
      m_decay *= m_decayFactor;
      m_level = m_sustain + (1 - m_sustain) * m_decay;
    }
    // Keeps the last held level so that the release starts from there, even when the note ends in
    // mid-attack.
    m_releaseLevel = m_level;
    return static_cast<float>(m_level);
  }

 private:
  static double Factor(double tau, int rate) { return std::exp(-1.0 / std::max(1e-5, tau * rate)); }

  double m_attackStep, m_sustain, m_decayFactor, m_releaseFactor;
  std::size_t m_heldSamples;
  std::size_t m_n = 0;
  double m_attack = 0, m_decay = 1, m_level = 0, m_releaseLevel = 0;
};

// A value that falls exponentially towards 0 with time constant `tau`.
class Decay {
 public:
  Decay(double start, double tau, int rate)
      : m_value(start), m_factor(std::exp(-1.0 / std::max(1e-5, tau * rate))) {}
  double Next() {
    const double v = m_value;
    m_value *= m_factor;
    return v;
  }

 private:
  double m_value, m_factor;
};

// Twice the release leaves about 0.25% of the level, and the end fade takes that remainder down.
double VoiceSeconds(const Patch& patch, const NoteSpec& note) {
  double longest = 0;
  for (const Layer& layer : patch.layers) {
    longest = std::max(longest, HeldSeconds(layer.envelope, note) + 2 * layer.envelope.release);
  }
  return longest + EndFadeSeconds;
}

void RenderLayer(const Layer& layer, const NoteSpec& note, int rate, Rng& rng, float patchPan,
                 StereoBuffer& out) {
  const std::size_t frames = out.frames();
  const double baseHz = layer.fixedHz > 0 ? layer.fixedHz : MidiToHz(note.pitch + layer.semitones);
  const int unison = std::max(1, layer.unison);
  const double held = HeldSeconds(layer.envelope, note);
  const float keyFactor = std::pow(2.0f, layer.keyTrack * (note.pitch - 60) / 12.0f);
  for (int u = 0; u < unison; ++u) {
    // Spreads the copies evenly from -1 to 1, for detune and pan alike: three copies get -1, 0 and
    // 1, a lone one gets 0.
    const double spread = unison > 1 ? 2.0 * u / (unison - 1) - 1 : 0;
    const double hz = baseHz * std::pow(2.0, spread * layer.detuneCents / 1200.0);
    const float pan = std::clamp(patchPan + static_cast<float>(spread) * 0.6f, -1.0f, 1.0f);
    // Equal-power pan: the angle runs from 0 to a quarter turn, so the squared gains have the same
    // sum at any pan. Dividing by the root of the copy count keeps detuned copies about as loud as
    // one.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const float gainL = std::cos(angle) * layer.gain / std::sqrt(static_cast<float>(unison));
    const float gainR = std::sin(angle) * layer.gain / std::sqrt(static_cast<float>(unison));

    const SineTable& sine = SineTable::Get();
    double phase = unison > 1 ? rng.Uniform() : 0;
    double modPhase = 0;
    std::optional<PluckString> pluck;
    if (layer.wave == Wave::Pluck) pluck.emplace(hz, rate, layer.pluckDamping, rng);
    StateVariableFilter filter;
    EnvelopeRunner envelope(layer.envelope, held, rate);
    Decay sweep(layer.sweepSemitones, layer.sweepTime, rate);
    Decay fmIndex(layer.fmIndex, layer.fmDecay, rate);
    const std::size_t fadeFrames = static_cast<std::size_t>(EndFadeSeconds * rate);
    // At 48000 Hz the fade is 192 frames, with factors from 192/193 down to 1/193. A buffer no
    // longer than that fades from its first sample.
    const std::size_t fadeStart = frames > fadeFrames ? frames - fadeFrames : 0;

    for (std::size_t n = 0; n < frames; ++n) {
      if (layer.filter != FilterType::None && n % ControlInterval == 0) {
        const double t = static_cast<double>(n) / rate;
        const double envOctaves =
            layer.filterEnvOctaves * std::exp(-t / std::max<double>(layer.filterEnvTime, 1e-4));
        filter.Set(layer.cutoffHz * keyFactor * static_cast<float>(std::exp2(envOctaves)),
                   layer.resonance, rate);
      }
      const double glide = sweep.Next();
      // Once the sweep is within a thousandth of a semitone it is ignored, which spares an exp2
      // per sample.
      const double dt = (std::abs(glide) > 1e-3 ? hz * std::exp2(glide / 12) : hz) / rate;
      float x = 0;
      switch (layer.wave) {
        case Wave::Sine:
          x = sine(phase);
          break;
        case Wave::Triangle:
          x = static_cast<float>(4 * std::abs(phase - 0.5) - 1);
          break;
        case Wave::Saw:
          x = static_cast<float>(2 * phase - 1) - PolyBlep(phase, dt);
          break;
        case Wave::Square: {
          const double pw = std::clamp<double>(layer.pulseWidth, 0.05, 0.95);
          // Both edges need correcting, the rise at phase 0 and the fall at `pw`; the fmod shifts
          // the phase so that the fall sits at 0 for the second call.
          x = (phase < pw ? 1.0f : -1.0f) + PolyBlep(phase, dt) -
              PolyBlep(std::fmod(phase + 1 - pw, 1.0), dt);
          break;
        }
        case Wave::Noise:
          x = rng.Bipolar();
          break;
        case Wave::Pluck:
          x = pluck->Next();
          break;
        case Wave::Fm:
          // The index is in radians but the table takes cycles, hence the division.
          x = sine(phase + fmIndex.Next() * sine(modPhase) / TwoPi);
          Advance(modPhase, dt * layer.fmRatio);
          break;
      }
      Advance(phase, dt);
      if (layer.filter != FilterType::None) x = filter.Process(x, layer.filter);
      float level = envelope.Next();
      if (n >= fadeStart)
        level *= static_cast<float>(frames - n) / static_cast<float>(fadeFrames + 1);
      const float y = x * level * note.velocity;
      out.left[n] += y * gainL;
      out.right[n] += y * gainR;
    }
  }
}

}  // namespace

double MidiToHz(double pitch) { return 440.0 * std::exp2((pitch - 69) / 12); }

StereoBuffer RenderVoice(const Patch& patch, const NoteSpec& note, int sampleRate,
                         std::uint64_t seed) {
  StereoBuffer out(sampleRate,
                   static_cast<std::size_t>(std::ceil(VoiceSeconds(patch, note) * sampleRate)));
  Rng rng(seed);
  for (const Layer& layer : patch.layers) RenderLayer(layer, note, sampleRate, rng, patch.pan, out);
  return out;
}

}  // namespace Quorvel::SongSynth
