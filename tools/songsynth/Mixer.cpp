/*
 * Renders each note to a voice, sums the voices into a dry buffer and two effect sends, then folds
 * the echoes and the reverb back into the dry buffer and masters it. The order matters: echoes
 * also feed the reverb, and mastering must see the finished sum.
 */
#include "tools/songsynth/Mixer.h"

#include <algorithm>
#include <cmath>

#include "tools/songsynth/Reverb.h"
#include "tools/songsynth/Rng.h"

namespace Quorvel::SongSynth {

namespace {

// Adds `voice` at `offset`, folding what passes the end back to the start when wrapping.
void AddAt(const StereoBuffer& voice, std::int64_t offset, float gain, bool wrap,
           StereoBuffer& out) {
  // The offset must not be negative, since positions are used as unsigned indices.
  const auto frames = static_cast<std::int64_t>(out.frames());
  for (std::size_t i = 0; i < voice.frames(); ++i) {
    std::int64_t at = offset + static_cast<std::int64_t>(i);
    if (at >= frames) {
      if (!wrap) break;
      // A remainder rather than one subtraction, so a voice longer than the loop can fold several
      // times: in a loop of 100 frames, position 250 lands on 50.
      at %= frames;
    }
    out.left[static_cast<std::size_t>(at)] += voice.left[i] * gain;
    out.right[static_cast<std::size_t>(at)] += voice.right[i] * gain;
  }
}

// Ping-pong echo, each repeat darker than the last; replaces `send` by the echoes alone.
void Echo(StereoBuffer& send, double seconds, float feedback) {
  // At least one frame, or the modulo below would divide by zero.
  const auto length = static_cast<std::size_t>(std::max(1.0, seconds * send.sampleRate));
  std::vector<float> lineL(length), lineR(length);
  float toneL = 0, toneR = 0;
  std::size_t at = 0;
  for (std::size_t n = 0; n < send.frames(); ++n) {
    // Reading before overwriting the same slot makes the delay exactly one line length.
    const float outL = lineL[at];
    const float outR = lineR[at];
    // One-pole low-pass filters inside the feedback path, so the treble fades further with each
    // pass.
    toneL += 0.4f * (outL - toneL);
    toneR += 0.4f * (outR - toneR);
    // Sound enters through the left line and crosses over on each pass: the first echo is on the
    // left, the second on the right. At feedback 0.35 their levels before darkening go 1, 0.35,
    // 0.1225. Feedback has to stay below 1 for the echoes to die away.
    lineL[at] = send.left[n] + toneR * feedback;
    lineR[at] = toneL * feedback;
    send.left[n] = outL;
    send.right[n] = outR;
    at = (at + 1) % length;
  }
}

// Leaves everything below the knee alone and bends the peaks above it smoothly under 1.
float SoftLimit(float x) {
  constexpr float Knee = 0.6f;
  const float magnitude = std::abs(x);
  if (magnitude <= Knee) return x;
  // The curve leaves the knee with slope 1, so there is no corner: an input of 1 becomes 0.6 + 0.4
  // * tanh(1), about 0.90.
  const float bent = Knee + (1 - Knee) * std::tanh((magnitude - Knee) / (1 - Knee));
  return std::copysign(bent, x);
}

// Limits first, then scales both channels by one gain so the loudest sample lands on the peak.
// Quiet sounds are raised too, and silence is left as it is.
void Master(StereoBuffer& out, float peak) {
  float loudest = 0;
  for (std::size_t n = 0; n < out.frames(); ++n) {
    out.left[n] = SoftLimit(out.left[n]);
    out.right[n] = SoftLimit(out.right[n]);
    loudest = std::max({loudest, std::abs(out.left[n]), std::abs(out.right[n])});
  }
  if (loudest <= 0) return;
  const float gain = peak / loudest;
  for (std::size_t n = 0; n < out.frames(); ++n) {
    out.left[n] *= gain;
    out.right[n] *= gain;
  }
}

}  // namespace

std::int64_t StartFrame(double start, int sampleRate) { return std::llround(start * sampleRate); }

StereoBuffer Mix(const std::vector<PlacedNote>& notes, const MixSettings& settings) {
  const auto frames = static_cast<std::size_t>(std::ceil(settings.length * settings.sampleRate));
  StereoBuffer dry(settings.sampleRate, frames);
  StereoBuffer reverbSend(settings.sampleRate, frames);
  StereoBuffer delaySend(settings.sampleRate, frames);
  bool anyDelay = false;
  bool anyReverb = false;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const PlacedNote& placed = notes[i];
    const Patch& patch = *placed.patch;
    // The note's index goes into its seed, so repeats of one note can differ, and reordering the
    // notes can change the result.
    const StereoBuffer voice =
        RenderVoice(patch, placed.note, settings.sampleRate, Rng::Mix(settings.seed, i));
    const std::int64_t offset = StartFrame(placed.start, settings.sampleRate);
    AddAt(voice, offset, patch.gain, settings.wrap, dry);
    if (patch.reverbSend > 0) {
      AddAt(voice, offset, patch.gain * patch.reverbSend, settings.wrap, reverbSend);
      anyReverb = true;
    }
    if (patch.delaySend > 0) {
      AddAt(voice, offset, patch.gain * patch.delaySend, settings.wrap, delaySend);
      anyDelay = true;
    }
  }
  if (anyDelay) {
    Echo(delaySend, settings.delaySeconds, settings.delayFeedback);
    AddAt(delaySend, 0, 0.6f, false, dry);
    AddAt(delaySend, 0, 0.3f, false, reverbSend);
    // The echoes now sit in the reverb send, so the reverb must run even if no patch asked for it.
    anyReverb = true;
  }
  if (anyReverb) AddReverb(reverbSend, ReverbSettings{}, settings.reverbLevel, dry);
  Master(dry, settings.peak);
  return dry;
}

}  // namespace Quorvel::SongSynth
