/*
 * Makes and reshapes sound held as interleaved float samples. Sources return a new mono signal,
 * effects and mixing steps change a signal in place, and the two measures at the end only read it.
 * Settings that move over time come as a Curve, which ValueAt reads at the fraction of the signal
 * that has passed. Randomness comes from the caller's seed alone. Absolute levels are settled by
 * Normalize, Amplify and Limit, which rely on Peak and on the caller's target.
 */
#include "bake/SoundsSignal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace vorne::bake::sound {
namespace {

constexpr double kPi = std::numbers::pi;

double Ratio(size_t part, size_t whole) { return static_cast<double>(part) / static_cast<double>(whole); }

// Expects a curve with at least one value and a progress from 0 to 1. For the curve {100, 400} at
// 0.5 the position is 0.5, and 100 * 4^0.5 gives 200, the middle in pitch rather than in hertz.
double ValueAt(Curve curve, double progress) {
  const double position = progress * static_cast<double>(curve.size() - 1);
  const auto index = static_cast<size_t>(position);
  const double from = curve[index];
  // At the last value there is no next one, so it slides to itself; a curve of one value is thus
  // constant.
  const double to = curve[std::min(index + 1, curve.size() - 1)];
  if (from <= 0 || to <= 0) throw std::runtime_error("a curve's values must be above 0");
  return from * std::pow(to / from, position - static_cast<double>(index));
}

// In [0, 1). The standard distributions differ between libraries; the engine does not.
double Uniform(std::mt19937& random) { return std::ldexp(static_cast<double>(random()), -32); }

// An exponential fall of 40 dB, lowered so that it ends on exactly 0.
double Decay(double progress) { return progress < 1 ? (std::pow(0.01, progress) - 0.01) / 0.99 : 0; }

void Scale(std::span<float> samples, double factor) {
  for (float& sample : samples) sample *= static_cast<float>(factor);
}

// The share of the distance to its input that a one-pole low-pass covers in one sample: about
// 0.0113 at 80 Hz.
double OnePoleCoefficient(double frequency) { return 1 - std::exp(-2 * kPi * frequency / kSampleRate); }

}  // namespace

std::span<float> Signal::Frame(size_t index) {
  const auto width = static_cast<size_t>(channels);
  return {samples.data() + index * width, width};
}

std::span<const float> Signal::Frame(size_t index) const {
  const auto width = static_cast<size_t>(channels);
  return {samples.data() + index * width, width};
}

size_t FramesIn(double seconds) {
  // A negative time would turn into a huge count in the cast below.
  if (seconds < 0) throw std::runtime_error("a time cannot be negative");
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

Signal Noise(double seconds, uint32_t seed) {
  std::mt19937 random(seed);
  Signal signal{1, std::vector<float>(FramesIn(seconds))};
  for (float& sample : signal.samples) sample = static_cast<float>(2 * Uniform(random) - 1);
  return signal;
}

Signal Crackle(double seconds, Curve clicks_per_second, uint32_t seed) {
  constexpr double kClickDecay = 0.975;  // Per sample: a click lasts about four milliseconds.
  std::mt19937 random(seed);
  // The noise gets another seed, so that it does not repeat the numbers that decide where the
  // clicks fall.
  Signal signal = Noise(seconds, seed + 1);
  double strength = 0;
  for (size_t i = 0; i < signal.Frames(); ++i) {
    // The chance of a click in one sample is the rate over 44100, so a rate of 20 gives about 20
    // clicks a second.
    if (Uniform(random) * kSampleRate < ValueAt(clicks_per_second, Ratio(i, signal.Frames()))) {
      // Squaring makes soft clicks the commoner ones: 0.5 becomes 0.25. The maximum keeps a soft
      // click from cutting a louder one short.
      strength = std::max(strength, std::pow(Uniform(random), 2));
    }
    Scale(signal.Frame(i), strength);
    strength *= kClickDecay;
  }
  return signal;
}

Signal Ring(double seconds, std::span<const double> frequencies) {
  Signal signal{1, std::vector<float>(FramesIn(seconds))};
  double damping = 1;
  for (const double frequency : frequencies) {
    for (size_t i = 0; i < signal.Frames(); ++i) {
      const double wave = std::sin(2 * kPi * frequency * Ratio(i, kSampleRate));
      // The second partial has a damping of 1.3, so it starts at 1 / 1.3 of the first one's
      // strength and reaches 0 after 77% of the time.
      signal.samples[i] += static_cast<float>(wave * Decay(Ratio(i, signal.Frames()) * damping) / damping);
    }
    damping += 0.3;
  }
  return signal;
}

void Sweep(Signal& signal, double resonance, Curve centre) {
  if (resonance <= 0) throw std::runtime_error("a sweep's resonance must be above 0");
  // A state-variable filter with trapezoidal integrators, which stays stable however fast it moves.
  struct State {
    double band = 0;
    double low = 0;
  };
  // One filter memory for each channel, so that the channels do not leak into each other.
  std::vector<State> states(static_cast<size_t>(signal.channels));
  for (size_t i = 0; i < signal.Frames(); ++i) {
    // The tangent runs to infinity at half the sample rate, so the centre is held at 0.45 of that
    // rate, or 19845 Hz.
    const double g = std::tan(kPi * std::min(ValueAt(centre, Ratio(i, signal.Frames())) / kSampleRate, 0.45));
    auto state = states.begin();
    for (float& sample : signal.Frame(i)) {
      // The division solves the filter's feedback within the same sample. At the centre the gain
      // equals the resonance, so a higher one is louder as well as narrower.
      const double band = (state->band + g * (sample - state->low)) / (1 + g * (g + 1 / resonance));
      state->band = 2 * band - state->band;
      state->low += 2 * g * band;
      sample = static_cast<float>(band);
      ++state;
    }
  }
}

// A speed of 2 steps over every other frame, which halves the length and raises the pitch by an
// octave. ValueAt rejects speeds of 0 and below, so the position keeps advancing. The loop ends
// while a following frame still exists to blend with; a signal of one frame or none comes out
// empty.
void Glide(Signal& signal, Curve speed) {
  Signal result{signal.channels, {}};
  const auto frames = static_cast<double>(signal.Frames());
  for (double position = 0; position + 1 < frames; position += ValueAt(speed, position / frames)) {
    const auto index = static_cast<size_t>(position);
    const auto blend = static_cast<float>(position - std::floor(position));
    const auto from = signal.Frame(index);
    const auto to = signal.Frame(index + 1);
    for (size_t c = 0; c < from.size(); ++c) result.samples.push_back(std::lerp(from[c], to[c], blend));
  }
  signal = std::move(result);
}

void Shape(Signal& signal, double attack, double hold) {
  const size_t risen = FramesIn(attack);
  const size_t released = FramesIn(attack + hold);
  for (size_t i = 0; i < signal.Frames(); ++i) {
    if (i < risen) Scale(signal.Frame(i), std::pow(Ratio(i, risen), 2));
    // Being past `released` means that the signal is longer than it, so neither difference can
    // wrap or be 0. If attack and hold fill the whole signal, there is no fall.
    if (i > released) Scale(signal.Frame(i), Decay(Ratio(i - released, signal.Frames() - released)));
  }
}

// The decibels set how far the peak is pushed into the curve of tanh, whatever the level was
// before. At 12 dB a peak of about 4 comes out just below 1, while quiet samples pass almost
// unchanged.
void Drive(Signal& signal, double decibels) {
  Normalize(signal, FromDecibels(decibels));
  for (float& sample : signal.samples) sample = std::tanh(sample);
}

void Amplify(Signal& signal, double factor) { Scale(signal.samples, factor); }

void Normalize(Signal& signal, double peak) {
  const double current = Peak(signal.samples);
  // The limit is 100 dB below full scale, and it also keeps the division below from dividing by 0.
  if (current < 1e-5) throw std::runtime_error("it is silent");
  Amplify(signal, peak / current);
}

void TrimLeadingSilence(Signal& signal) {
  // Silence here means 40 dB or more below the signal's own peak.
  const double threshold = Peak(signal.samples) / 100;
  const auto first = std::ranges::find_if(signal.samples, [&](float s) { return std::abs(s) > threshold; });
  // Whole-number division goes back to the start of the frame, so that left and right stay in
  // their places.
  const auto frames = (first - signal.samples.begin()) / signal.channels;
  signal.samples.erase(signal.samples.begin(), signal.samples.begin() + frames * signal.channels);
}

void MixInto(Signal& mix, const Signal& layer, size_t first_frame) {
  mix.Resize(std::max(mix.Frames(), first_frame + layer.Frames()));
  for (size_t i = 0; i < layer.Frames(); ++i) {
    const auto from = layer.Frame(i);
    const auto to = mix.Frame(first_frame + i);
    // The remainder repeats a mono layer in both channels of a stereo mix.
    for (size_t c = 0; c < to.size(); ++c) to[c] += from[c % from.size()];
  }
}

void CutTo(Signal& signal, size_t frames) {
  signal.Resize(frames);
  const size_t fade = frames / 5;
  // Counts back from the last frame, which gets a gain of 0; the gain rises along half a cosine
  // over the last fifth.
  for (size_t i = 0; i < fade; ++i) {
    Scale(signal.Frame(frames - 1 - i), (1 - std::cos(kPi * Ratio(i, fade))) / 2);
  }
}

void FoldTo(Signal& signal, size_t frames) {
  const size_t period = frames * static_cast<size_t>(signal.channels);
  // With a loop of 4 seconds and a signal of 7, seconds 4 to 7 are added onto seconds 0 to 3.
  for (size_t i = period; i < signal.samples.size(); ++i) signal.samples[i % period] += signal.samples[i];
  signal.Resize(frames);
}

void Limit(Signal& signal, double ceiling, bool loops) {
  const size_t frames = signal.Frames();
  std::vector<double> dip(frames);
  // The dip is the part of the gain to take away: a peak of 1 under a ceiling of 0.5 needs 0.5,
  // and a frame below the ceiling needs 0.
  for (size_t i = 0; i < frames; ++i) dip[i] = 1 - ceiling / std::max(ceiling, Peak(signal.Frame(i)));

  const double release = 1 - OnePoleCoefficient(6);
  const double attack = 1 - OnePoleCoefficient(80);
  // A loop is gone round twice, so that a dip near the end carries on at the start and one at the
  // start is prepared before the end.
  const size_t steps = loops ? 2 * frames : frames;
  // This pass lets the dip recover slowly after a peak, and the next, run backwards, leads into it
  // more quickly. Both only ever deepen a dip, so no frame loses the reduction it needs.
  for (size_t i = 1; i < steps; ++i) {
    dip[i % frames] = std::max(dip[i % frames], dip[(i - 1) % frames] * release);
  }
  for (size_t i = steps - 1; i > 0; --i) {
    dip[(i - 1) % frames] = std::max(dip[(i - 1) % frames], dip[i % frames] * attack);
  }
  for (size_t i = 0; i < frames; ++i) Scale(signal.Frame(i), 1 - dip[i]);
}

double Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Loudness(const Signal& signal) {
  // The ear hears little below 80 Hz and about 4 dB more above 1500 Hz.
  const double bass_coefficient = OnePoleCoefficient(80);
  const double middle_coefficient = OnePoleCoefficient(1500);
  const size_t window = FramesIn(0.2);
  std::vector<double> recent(window);
  double bass = 0, middle = 0, energy = 0, most = 0;
  for (size_t i = 0; i < signal.Frames(); ++i) {
    const auto frame = signal.Frame(i);
    // The mean of left and right; in mono both are the same sample.
    const double sample = (frame.front() + frame.back()) / 2;
    bass += bass_coefficient * (sample - bass);
    middle += middle_coefficient * (sample - middle);
    // Well above 1500 Hz both averages stay near 0 and 1.6 times the sample remains, which is the
    // 4 dB; well below 80 Hz they follow the sample and cancel it.
    const double power = std::pow(sample - bass + 0.6 * (sample - middle), 2);
    // `recent` is a ring of the last 8820 powers, so adding the new one and taking off the oldest
    // keeps their sum.
    energy += power - recent[i % window];
    recent[i % window] = power;
    most = std::max(most, energy);
  }
  // The divisor is the full window even for a shorter signal, so a brief click measures lower than
  // a steady sound of equal strength. Pure silence would give minus infinity.
  return 10 * std::log10(most / static_cast<double>(window));
}

}  // namespace vorne::bake::sound
