#pragma once

namespace vorne {

/// One step of the game, in real seconds, whatever the display's rate.
inline constexpr double kStepSeconds = 1.0 / 60;

namespace Time {

/// Game time since start-up. It runs at the time scale.
double Now();
/// Game time since the current scene was loaded.
double SinceSceneLoad();
/// Real time since start-up, counted in steps.
double Real();
/// The game time that this step covers.
float Delta();

float Scale();
/// Takes effect from the next step.
void SetScale(float scale);

}  // namespace Time

/// Measures game time from the moment it was made.
class Stopwatch {
 public:
  float Elapsed() const { return static_cast<float>(Time::Now() - _start); }
  /// How far through `seconds` it is, from 0 to 1. A length of 0 or less is over at once.
  float Fraction(float seconds) const;

 private:
  double _start = Time::Now();
};

}  // namespace vorne
