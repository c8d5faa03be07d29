#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The signal processing that sox lacks: anything that changes over time, mixing, and measuring.
namespace vorne::bake::sound {

inline constexpr int kSampleRate = 44100;

struct Signal {
  int channels = 1;
  std::vector<float> samples;  // Interleaved.

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  std::span<float> Frame(size_t index);
  std::span<const float> Frame(size_t index) const;
  void Resize(size_t frames) { samples.resize(frames * static_cast<size_t>(channels)); }
};

/// Positive values spread evenly over a signal's length and joined by exponential slides.
using Curve = std::span<const double>;

size_t FramesIn(double seconds);
double FromDecibels(double decibels);

// Sources, all mono. The same seed gives the same samples on every platform.
Signal Noise(double seconds, uint32_t seed);
Signal Crackle(double seconds, Curve clicks_per_second, uint32_t seed);
/// A struck body: the partials die away over `seconds`, each softer and sooner than the one before.
Signal Ring(double seconds, std::span<const double> frequencies);

// Effects.
void Sweep(Signal& signal, double resonance, Curve centre);  // A moving band-pass filter.
void Glide(Signal& signal, Curve speed);                     // Changes pitch and pace, like a tape.
void Shape(Signal& signal, double attack, double hold);      // Rises, holds, then dies away until the end.
void Drive(Signal& signal, double decibels);                 // Soft saturation.

// Mixing.
void Amplify(Signal& signal, double factor);
void Normalize(Signal& signal, double peak);
void TrimLeadingSilence(Signal& signal);
void MixInto(Signal& mix, const Signal& layer, size_t first_frame);
void CutTo(Signal& signal, size_t frames);   // Ends on a fade.
void FoldTo(Signal& signal, size_t frames);  // Lays what rings past the end over the start, for a loop.
/// Dips the gain smoothly around every peak above `ceiling`; in a loop, across the seam too.
void Limit(Signal& signal, double ceiling, bool loops);

// Measuring.
double Peak(std::span<const float> samples);
/// The power of the loudest fifth of a second in decibels, weighted roughly as the ear weighs it.
double Loudness(const Signal& signal);

}  // namespace vorne::bake::sound
