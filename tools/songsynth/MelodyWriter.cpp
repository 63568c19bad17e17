// The lead: a motif of `phraseBars` bars, answered by a variation that keeps its first half,
// the pair repeated over the section's chords. Each phrase follows a contour (an arch, a climb
// or a fall through the lead's range): its notes on the strong steps are chord tones near the
// contour, the notes between walk by scale steps from one to the next, and the section closes
// on the chord's root. Seeded by the section's name, so a chorus that comes back sings the
// same tune.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/songsynth/Parts.h"

namespace Quorvel::SongSynth {

namespace {

struct Onset {
  int step = 0;    // within the phrase
  int length = 1;  // steps
};

enum class Contour { Arch, Climb, Fall, Valley };

struct Phrase {
  std::vector<Onset> rhythm;
  Contour contour = Contour::Arch;
};

constexpr int RestAtPhraseEnd = 2;  // steps of breath before the next phrase
constexpr int LongestInnerNote = 6;

double StepWeight(int step) {
  if (step % 16 == 0) return 1.0;
  if (step % 8 == 0) return 0.85;
  if (step % 4 == 0) return 0.65;
  if (step % 2 == 0) return 0.35;
  return 0.12;
}

// Onsets from `from` to the phrase's end; the last is held to the breath before the next.
void FillRhythm(Rng& rng, int phraseSteps, double density, int from, std::vector<Onset>& out) {
  for (int step = from; step < phraseSteps - RestAtPhraseEnd - 1; ++step) {
    if (step == from || rng.Chance(std::min(1.0, density * StepWeight(step) * 1.8))) {
      out.push_back({step, 1});
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int next = i + 1 < out.size() ? out[i + 1].step : phraseSteps - RestAtPhraseEnd;
    const int gap = next - out[i].step;
    out[i].length = i + 1 < out.size() ? std::min(gap, LongestInnerNote) : gap;
  }
}

Contour DrawContour(Rng& rng) { return static_cast<Contour>(rng.Range(0, 4)); }

// Where in the range (0 low .. 1 high) the contour stands at x (0 .. 1 through the phrase).
double ContourHeight(Contour contour, double x) {
  switch (contour) {
    case Contour::Arch:
      return 0.3 + 0.5 * std::sin(std::numbers::pi * x);
    case Contour::Climb:
      return 0.2 + 0.6 * x;
    case Contour::Fall:
      return 0.8 - 0.6 * x;
    case Contour::Valley:
      return 0.75 - 0.45 * std::sin(std::numbers::pi * x);
  }
  return 0.5;
}

// Strong notes carry the harmony: the phrase's first and last, those on beats one and three,
// and any note held a beat or longer.
bool Strong(const std::vector<Onset>& rhythm, std::size_t i) {
  return i == 0 || i + 1 == rhythm.size() || rhythm[i].step % 8 == 0 || rhythm[i].length >= 4;
}

int NearestRoot(const Chord& chord, int pitch) {
  const int below = pitch - ((pitch - chord.root) % 12 + 12) % 12;
  return pitch - below <= below + 12 - pitch ? below : below + 12;
}

// The pitches of one phrase at its place in the section.
std::vector<int> PhrasePitches(const Phrase& phrase, const SectionSpan& section, int phraseStart,
                               const Key& key, const LeadPlan& lead, bool closing, Rng& rng) {
  const auto& rhythm = phrase.rhythm;
  const int phraseSteps = lead.phraseBars * StepsPerBar;
  std::vector<int> pitches(rhythm.size());
  std::vector<std::size_t> strong;
  for (std::size_t i = 0; i < rhythm.size(); ++i) {
    if (!Strong(rhythm, i)) continue;
    const int step = std::min(phraseStart + rhythm[i].step, section.steps - 1);
    const Chord& chord = ChordAt(section, step);
    const double height =
        ContourHeight(phrase.contour, static_cast<double>(rhythm[i].step) / phraseSteps);
    int pitch = chord.NearestTone(
        static_cast<int>(std::lround(lead.low + height * (lead.high - lead.low))));
    // Avoid sitting on one note: move to the next chord tone along the contour now and then.
    if (!strong.empty() && pitch == pitches[strong.back()] && rng.Chance(0.6)) {
      const int direction = ContourHeight(phrase.contour, 1) >= height ? 1 : -1;
      int next = pitch + direction;
      while (!chord.Contains(next)) next += direction;
      if (next >= lead.low && next <= lead.high) pitch = next;
    }
    if (closing && i + 1 == rhythm.size()) pitch = NearestRoot(chord, pitch);
    while (pitch > lead.high) pitch -= 12;
    while (pitch < lead.low) pitch += 12;
    pitches[i] = pitch;
    strong.push_back(i);
  }
  // Notes between two strong ones walk by scale steps towards the second, approaching it from
  // a step away; with no room to walk they turn around it as neighbour notes.
  for (std::size_t s = 0; s + 1 < strong.size(); ++s) {
    const std::size_t a = strong[s], b = strong[s + 1];
    if (b - a < 2) continue;
    const int from = key.DegreeAtOrBelow(pitches[a]);
    const int to = key.DegreeAtOrBelow(pitches[b]);
    const int between = static_cast<int>(b - a) - 1;
    const int distance = to - from;
    for (int k = 1; k <= between; ++k) {
      int degree;
      if (std::abs(distance) > between) {  // too far for single steps: spread them evenly
        degree =
            from + static_cast<int>(std::lround(static_cast<double>(distance) * k / (between + 1)));
      } else if (k == between) {  // the approach, a step before the target
        degree = to + (distance >= 0 ? -1 : 1);
      } else if (distance == 0) {  // around a repeated note
        degree = from + k % 2;
      } else {
        degree = from + (distance > 0 ? k : -k);
      }
      pitches[a + static_cast<std::size_t>(k)] =
          std::clamp(key.PitchOfDegree(degree), lead.low, lead.high);
    }
  }
  return pitches;
}

// A call and its answer: the answer keeps the call's first half and has its own contour.
std::pair<Phrase, Phrase> MakeMotif(Rng& rng, int phraseSteps, double density) {
  Phrase call;
  FillRhythm(rng, phraseSteps, density, 0, call.rhythm);
  call.contour = DrawContour(rng);
  Phrase answer;
  for (const Onset& onset : call.rhythm) {
    if (onset.step < phraseSteps / 2) answer.rhythm.push_back(onset);
  }
  FillRhythm(rng, phraseSteps, density, phraseSteps / 2, answer.rhythm);
  answer.contour = DrawContour(rng);
  return {call, answer};
}

}  // namespace

int WriteLead(const SongDescription& song, const SectionSpan& section, int previousPitch,
              Score& score) {
  constexpr int PhrasesPerPeriod = 4;
  const LeadPlan& lead = *section.plan->lead;
  Rng rng(Rng::Mix(song.seed, Label(section.plan->name.c_str())));
  const int phraseSteps = lead.phraseBars * StepsPerBar;
  // Long sections alternate the main motif with a contrasting one, period by period.
  const auto main = MakeMotif(rng, phraseSteps, lead.density);
  const auto contrast = MakeMotif(rng, phraseSteps, lead.density);

  int last = previousPitch;
  const int phrases = (section.steps + phraseSteps - 1) / phraseSteps;
  for (int p = 0; p < phrases; ++p) {
    const auto& motif = (p / PhrasesPerPeriod) % 2 == 0 ? main : contrast;
    const Phrase& phrase = p % 2 == 0 ? motif.first : motif.second;
    const int start = p * phraseSteps;
    const bool closing = p == phrases - 1;
    const std::vector<int> pitches =
        PhrasePitches(phrase, section, start, song.key, lead, closing, rng);
    for (std::size_t i = 0; i < phrase.rhythm.size(); ++i) {
      const int step = start + phrase.rhythm[i].step;
      if (step >= section.steps) break;
      const int length = std::min(phrase.rhythm[i].length, section.steps - step);
      AddNote(score, section, Part::Lead, "lead", step, length, static_cast<float>(pitches[i]),
              Strong(phrase.rhythm, i) ? 0.95f : 0.8f);
      last = pitches[i];
    }
  }
  return last;
}

}  // namespace Quorvel::SongSynth
