#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace vorne {
namespace {

/// A step that is late by less than this many steps does not yet bring a second with it. Otherwise a display
/// at about our own rate would, with the least jitter, get two steps in one frame and none in the next.
constexpr double kLeeway = 1.5;

}  // namespace

int FramePacer::TakeSteps(double now) {
  if (now < _nextStep) return 0;
  const double late = std::min((now - _nextStep) / kStepSeconds, 2.0 * kMostStepsAtOnce);
  const int steps = late < kLeeway ? 1 : 1 + static_cast<int>(late);
  _nextStep = steps > kMostStepsAtOnce ? now + kStepSeconds : _nextStep + steps * kStepSeconds;
  return std::min(steps, kMostStepsAtOnce);
}

double FramePacer::NextFrame(int frameRate) const {
  const double stepsPerFrame = frameRate > 0 ? std::round(1 / (frameRate * kStepSeconds)) : 1;
  return _nextStep + (std::clamp<double>(stepsPerFrame, 1, kMostStepsAtOnce) - 1) * kStepSeconds;
}

}  // namespace vorne
