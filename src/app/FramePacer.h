#pragma once

namespace vorne {

/// Fits the game's fixed steps to frames of any length. Times are seconds on any steady clock.
class FramePacer {
 public:
  /// After a slower frame than this many steps, the rest of the time is let go.
  static constexpr int kMostStepsAtOnce = 4;

  explicit FramePacer(double now) : _nextStep(now) {}

  /// How many steps to run now. They then count as done.
  int TakeSteps(double now);
  /// When to wake for the next frame, with at most `frameRate` of them a second; 0 or less sets no limit.
  double NextFrame(int frameRate) const;

 private:
  double _nextStep;
};

}  // namespace vorne
