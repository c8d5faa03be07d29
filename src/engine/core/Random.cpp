/*
 * Advances a 64-bit state and shapes the result into whole numbers, fractions and points; the same
 * seed and the same calls give the same values.
 */
#include "engine/core/Random.h"

namespace vorne {

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Int(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, as the difference can overflow an int. Int(2, 5) has a span of 3 and gives
  // 2, 3 or 4.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
  constexpr float kLargest = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargest);
}

Vec2 RandomStream::InsideUnitSphere() {
  for (;;) {
    // Separate declarators fix the order of the draws. A point outside the sphere is drawn again,
    // so the number of draws varies.
    const float x = Float(-1, 1), y = Float(-1, 1), z = Float(-1, 1);
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

}  // namespace vorne
