/*
 * Renders a sound recipe into 16-bit samples. render adds the tones one by one into a buffer of
 * doubles; renderTone shapes each from an oscillator or noise, then an optional filter, the
 * envelope and tremolo. For a loop the buffer is longer by a short seam, which foldSeam blends
 * back into the head before toPcm scales the whole. Because that last step normalises the peak,
 * tone volumes set only the balance between tones.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/detail/Recipe.h"

namespace engine::detail {
namespace {

constexpr double kSampleRate = kRecipeSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPeak = 0.5011872336;  // -6 dBFS
// Shortest fades that keep a note from clicking.
constexpr double kMinAttackSeconds = 0.002;
constexpr double kMinReleaseSeconds = 0.005;
// A loop's tail is cross-faded into its head over this long so the seam is inaudible.
constexpr double kLoopSeamSeconds = 0.05;

// Rounds to the nearest frame, so a duration that falls just under a whole frame through
// floating-point error does not lose one.
size_t frames(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

class Noise {
 public:
  // A xorshift state of zero would stay zero for good, so the lowest bit is forced on. Seeds 4 and
  // 5 therefore give the same sequence.
  explicit Noise(uint64_t seed) : state_(seed | 1) {}
  double next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    uint64_t bits = state_ * 2685821657736338717ULL;
    // The top 53 bits divided by 2^52 lie in [0, 2), so the result lies in [-1, 1).
    return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }

 private:
  uint64_t state_;
};

// Softens the jump of a saw or square wave at phase t (cycles) to cut aliasing.
double polyBlep(double t, double dt) {
  // Just after the wrap the correction climbs from -1 to 0 over one sample step; just before it,
  // from 0 to 1. Subtracted from a saw, it brings both sides of the jump to 0. The two windows
  // must not overlap, so `dt` has to stay below 0.5.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double dt, double duty) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Saw: return 2 * phase - 1 - polyBlep(phase, dt);
    case Wave::Square: {
      // Phase measured from the falling edge, so that this edge is smoothed too: with a duty of
      // 0.25, phase 0.3 gives 0.05.
      double shifted = phase + 1 - duty;
      shifted -= std::floor(shifted);
      return (phase < duty ? 1 : -1) + polyBlep(phase, dt) - polyBlep(shifted, dt);
    }
    // Noise has no phase; renderTone draws it from the generator instead.
    case Wave::Noise: return 0;
  }
  return 0;
}

// State-variable filter (trapezoidal), re-tuned every sample for sweeps.
class Filter {
 public:
  double process(double in, FilterKind kind, double hz, double q) {
    // The tangent grows without bound towards half the sample rate, so the cutoff is capped below
    // it.
    double g = std::tan(std::numbers::pi * std::min(hz, 0.45 * kSampleRate) / kSampleRate);
    double k = 1 / q;
    double a1 = 1 / (1 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = in - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // These two states carry over from sample to sample, so each tone needs its own filter, fed in
    // order.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (kind) {
      case FilterKind::LowPass: return v2;
      case FilterKind::BandPass: return k * v1;
      case FilterKind::HighPass: return in - k * v1 - v2;
      case FilterKind::None: return in;
    }
    return in;
  }

 private:
  double ic1_ = 0;
  double ic2_ = 0;
};

// Level of a note over time: a cosine fade in, an exponential fall towards `sustain`, and a cosine
// fade out.
struct Envelope {
  double attack;
  double release;  // 0 when the note runs on past its end into a loop seam
  double decay;
  double sustain;
  double length;

  double at(double t) const {
    double level = 1;
    // After `decay` seconds about 5% of the fall is left, as exp(-3) is 0.05: with a sustain of
    // 0.5 the level is then about 0.525.
    if (decay > 0 && t > attack) level = sustain + (1 - sustain) * std::exp(-3 * (t - attack) / decay);
    if (t < attack) level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    // The release multiplies the level reached so far, so it starts without a jump even in the
    // middle of a decay.
    double releaseStart = length - release;
    if (release > 0 && t > releaseStart)
      level *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, (t - releaseStart) / release));
    return level;
  }
};

Envelope envelopeOf(const Tone& tone, bool runsOn) {
  Envelope e{std::max(tone.attackSeconds, kMinAttackSeconds),
             runsOn ? 0 : std::max(tone.releaseSeconds, kMinReleaseSeconds), tone.decaySeconds, tone.sustain,
             tone.seconds};
  double fades = e.attack + e.release;
  // Fades longer than the note shrink in proportion. For 0.004 s with fades of 0.002 and 0.005,
  // they become about 0.0011 and 0.0029.
  if (fades > tone.seconds) {
    e.attack *= tone.seconds / fades;
    e.release *= tone.seconds / fades;
  }
  return e;
}

// Adds one tone into `out`, `extraFrames` past its end when it runs on into a loop seam.
void renderTone(const Tone& tone, uint64_t seed, size_t extraFrames, std::vector<double>& out) {
  size_t first = frames(tone.startSeconds);
  // Cuts the tone at the end of the buffer; a tone that starts beyond it gets a count of 0, which
  // keeps the writes below in range.
  size_t count = std::min(frames(tone.seconds) + extraFrames, out.size() - std::min(first, out.size()));
  Envelope envelope = envelopeOf(tone, extraFrames > 0);
  Noise noise(seed);
  Filter filter;
  std::vector<double> phases(tone.partials.size(), 0.0);
  double partialSum = 0;
  for (const Partial& p : tone.partials) partialSum += p.amplitude;
  // Guards the division by this sum below, and also returns for a noise tone whose partials sum to
  // nothing.
  if (partialSum <= 0) return;
  // Pitch moves by ratio, not by difference: halfway from 220 to 880 Hz it is 440.
  double glide = tone.toHz / tone.fromHz;
  double filterGlide = tone.filterToHz / tone.filterFromHz;
  for (size_t i = 0; i < count; ++i) {
    double t = i / kSampleRate;
    // Held at 1 past the tone's end, so a tone running into the seam keeps its final pitch and
    // cutoff.
    double progress = std::min(1.0, t / tone.seconds);
    double hz = tone.fromHz * std::pow(glide, progress);
    if (tone.vibratoSemitones > 0)
      hz *= std::pow(2.0, tone.vibratoSemitones / 12 * std::sin(kTwoPi * tone.vibratoHz * t));
    double value = 0;
    if (tone.wave == Wave::Noise) {
      value = noise.next();
    } else {
      for (size_t p = 0; p < phases.size(); ++p) {
        double dt = hz * tone.partials[p].ratio / kSampleRate;
        // Partials too close to half the sample rate would alias and are left out. They still
        // count in `partialSum`, so the others do not get louder.
        if (dt >= 0.45) continue;
        // Adding up steps keeps the wave continuous while the pitch changes; a phase computed from
        // `t` and the current pitch would jump.
        phases[p] += dt;
        phases[p] -= std::floor(phases[p]);
        value += tone.partials[p].amplitude * oscillator(tone.wave, phases[p], dt, tone.duty);
      }
      value /= partialSum;
    }
    if (tone.filter != FilterKind::None)
      value = filter.process(value, tone.filter, tone.filterFromHz * std::pow(filterGlide, progress), tone.filterQ);
    double level = tone.volume * envelope.at(t);
    // Swings between full level and 1 - depth, starting at full: a depth of 0.4 goes from 1 down
    // to 0.6.
    if (tone.tremoloDepth > 0) level *= 1 - tone.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloHz * t));
    out[first + i] += value * level;
  }
}

// Fades the overrun out while the head fades in. Frame 0 becomes almost the frame that followed
// the last kept one, so the repeat carries straight on. Sine and cosine weights keep the power
// steady, as their squares add up to 1.
void foldSeam(std::vector<double>& out, size_t loopFrames) {
  size_t seam = out.size() - loopFrames;
  for (size_t i = 0; i < seam; ++i) {
    double x = (i + 0.5) / seam * std::numbers::pi / 2;
    out[i] = out[i] * std::sin(x) + out[loopFrames + i] * std::cos(x);
  }
  out.resize(loopFrames);
}

std::vector<int16_t> toPcm(const std::vector<double>& mix, double gain) {
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  // With a gain of 1 the loudest sample lands at about 16422. A silent mix gets scale 0 instead of
  // a division by zero.
  double scale = peak > 0 ? kPeak * gain / peak * 32767 : 0;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
  return pcm;
}

}  // namespace

std::vector<int16_t> render(const Recipe& recipe) {
  size_t loopFrames = recipeFrames(recipe);
  // At most a quarter of the loop, so a very short loop keeps most of its body unblended.
  size_t seam = recipe.loop ? std::min(frames(kLoopSeamSeconds), loopFrames / 4) : 0;
  std::vector<double> mix(loopFrames + seam, 0.0);
  for (size_t i = 0; i < recipe.tones.size(); ++i) {
    const Tone& tone = recipe.tones[i];
    // Only tones that last to the loop's end run on; the half-frame margin absorbs rounding in the
    // sum.
    bool runsOn = seam > 0 && tone.startSeconds + tone.seconds >= recipe.seconds - 0.5 / kSampleRate;
    // Each position gets its own seed, so two noise tones do not repeat the same sequence.
    // Reordering tones changes their noise.
    renderTone(tone, recipe.seed + 0x9E3779B97F4A7C15ULL * (i + 1), runsOn ? seam : 0, mix);
  }
  if (seam > 0) foldSeam(mix, loopFrames);
  return toPcm(mix, recipe.gain);
}

}  // namespace engine::detail
