#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace vorne {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  /// From `min` up to but not including `max`; `min` when there is nothing between them.
  int Int(int min, int max);
  /// From `min` to `max`, both included.
  float Float(float min = 0, float max = 1);
  /// A uniform point inside the unit sphere, as seen from the front.
  Vec2 InsideUnitSphere();

 private:
  std::uint64_t Next();
  std::uint64_t _state;
};

/// The stream that the rules draw from.
RandomStream& Random();
/// The stream for mere looks, so that a changed effect does not change how a seed plays.
RandomStream& CosmeticRandom();

}  // namespace vorne
